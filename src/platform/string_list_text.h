#pragma once

#include <QString>
#include <QStringList>

// The string-list text conventions of stored files.

// Every line followed by CR LF; an empty list gives an empty text.
QString joinLines(const QStringList& lines);

// CR LF, CR or LF each end a line; a final line end adds no empty line, so
// "a\r\n\r\nb" is three lines and "" none.
QStringList splitLines(const QString& text);
