#pragma once

#include <QString>
#include <QTextStream>

// Lists what the disc in a base folder would lack, one problem a line with
// its page and object. 0 when there is none, 1 when there are problems or
// the project cannot be read.
int checkCommand(const QString& baseFolder, QTextStream& out, QTextStream& errors);

// Writes a disc image of a base folder, labelled with the project's title,
// telling the progress on `errors`. An interrupt or terminate signal stops
// it without leaving a file. 0 when the image was written.
int isoCommand(const QString& baseFolder, const QString& imagePath, QTextStream& errors);
