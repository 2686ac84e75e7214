#pragma once

#include <QString>

// One thing that would not work on the disc: where it is (the page's
// PageName and the object's Name; either empty when the problem lies
// outside pages or objects) and what it is.
struct TDiscProblem {
    QString page;
    QString object;
    QString text;

    bool operator==(const TDiscProblem&) const = default;
};
