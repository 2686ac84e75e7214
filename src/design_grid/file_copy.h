#pragma once

#include <QString>

// Copies a picked file into the base folder, replacing a file of that name
// once the author agrees. A copy that fails is told with the file error;
// false when nothing was copied.
bool copyPickedFile(const QString& source, const QString& target);
