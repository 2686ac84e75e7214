#pragma once

#include "platform/platform_limits.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

// An object's position and size as stored, over a widget that holds them
// within the window system's bounds (platform/platform_limits.h). A stored
// number beyond them travels beside the widget, so that it is written back
// as it was read; once the widget's value moves on (a drag, an edit), the
// widget's own value is the stored one again.

// `bounded` is what the widget was given for the stored number.
inline void keepStoredGeometry(QWidget& widget, const char* name, int stored, int bounded)
{
    widget.setProperty(name, stored == bounded ? QVariant() : QVariant(stored));
}

// `bound` brings a stored number into the widget's range.
inline int storedGeometry(const QWidget& widget, const char* name, int actual, int (*bound)(qint64))
{
    // Most widgets keep nothing: their list of names is looked at first,
    // since a lookup by name searches the widget's class properties before
    // the kept ones.
    const QList<QByteArray> keptNames = widget.dynamicPropertyNames();
    if (std::none_of(keptNames.cbegin(), keptNames.cend(),
                     [name](const QByteArray& kept) { return kept == name; }))
        return actual;
    const QVariant kept = widget.property(name);
    return kept.isValid() && bound(kept.toInt()) == actual ? kept.toInt() : actual;
}
