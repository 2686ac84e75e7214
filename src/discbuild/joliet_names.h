#pragma once

#include "disc_problem.h"

#include <QString>

#include <vector>

// The longest file name, and the longest path inside the image, that the
// Joliet names of a disc image hold, in UTF-16 units.
inline constexpr int JolietNameLimit = 64;
inline constexpr int JolietPathLimit = 240;

// Why Joliet cannot hold `name` (one component of a path); empty when it can.
QString jolietNameFault(const QString& name);

// A problem for every file and folder under `folder` whose name or path
// Joliet cannot hold, by path inside the folder.
std::vector<TDiscProblem> checkJolietNames(const QString& folder);
