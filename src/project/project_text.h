#pragma once

#include <QStringList>

#include <optional>
#include <vector>

// The parts of a project file's text, as the readers find them.
struct TProjectText {
    // The hint settings block: the lines between the first header start
    // marker and the header end marker after it; none without a header.
    std::optional<QStringList> header;
    // Each page block from its opening marker to its closing marker.
    std::vector<QStringList> pageBlocks;
};

TProjectText splitProjectText(const QStringList& lines);

// Drops stored event assignments: lines whose text, leading blanks
// removed, begins with "On".
QStringList withoutEventLines(const QStringList& lines);
