#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The marker lines of project and page template files: raw bytes that are
// no text of any encoding. In memory they are the characters these bytes
// stand for in Windows-1252, so a marker line read back compares equal.
QString headerStartMarker(); // AA BB 44
QString headerEndMarker();   // 44 BB AA
QString pageStartMarker();   // AA 55
QString pageEndMarker();     // 55 AA

// Lines as stored: each followed by CR LF, markers as their bytes, other
// lines in UTF-8.
QByteArray encodeProjectLines(const QStringList& lines);
// The same for the lines of a text split at CR LF, CR or LF, without
// making a list of them.
QByteArray encodeProjectText(const QString& text);

// Splits at CR LF, CR or LF and decodes each line by itself, so a marker
// line does not turn the UTF-8 text around it into Windows-1252.
QStringList decodeProjectLines(const QByteArray& bytes);
