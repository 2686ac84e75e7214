#pragma once

#include <QByteArray>
#include <QString>

// One input laid out as the folder AutoRunSrc/ of a base folder: its bytes
// up to the first line "=== NAME" are the project file (AutoRunSrc.bin),
// each such line starts the file NAME (letters, digits and "_" only; a
// section under any other name is left out). Every file is packed into the
// container as the designer writes it, so that mutations reach the text.
// The folder is made afresh under fuzzScratchFolder(); returns the path of
// its project file.
QString layOutProjectFolder(const QByteArray& input);
