#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The string-list text conventions of stored files.

// Every line followed by CR LF; an empty list gives an empty text.
QString joinLines(const QStringList& lines);

// CR LF, CR or LF each end a line; a final line end adds no empty line, so
// "a\r\n\r\nb" is three lines and "" none.
QStringList splitLines(const QString& text);

// A stored event assignment ("OnClick = Button1Click"): the line, leading
// blanks and control characters removed, begins with "On". Readers drop
// them, since the handlers they name do not exist here.
bool isEventLine(QStringView line);
// The same for a line as stored (any encoding keeps ASCII as it is).
bool isEventLine(QByteArrayView line);
