#pragma once

#include "bounded_geometry.h"
#include "property_catalogue.h"

#include <QWidget>

// Properties that every control class inherits from the platform: position
// and size act on the widget within the window system's bounds, the hint is its tool tip, and the
// rest are kept in T::kept with the defaults declared here. A class whose default differs offers
// its own entry after these.
template <class T> void addControlBase(TPropCatalogue<T>& c);

template <class T> void addControlBase(TPropCatalogue<T>& c)
{
    c.template accessor<int>(
        "Left",
        [](const T& t) { return storedGeometry(t, "storedLeft", t.x(), clampedCoordinate); },
        [](T& t, const int& v) {
            t.move(clampedCoordinate(v), t.y());
            keepStoredGeometry(t, "storedLeft", v, t.x());
        },
        integerCodec());
    c.template accessor<int>(
        "Top", [](const T& t) { return storedGeometry(t, "storedTop", t.y(), clampedCoordinate); },
        [](T& t, const int& v) {
            t.move(t.x(), clampedCoordinate(v));
            keepStoredGeometry(t, "storedTop", v, t.y());
        },
        integerCodec());
    c.template accessor<int>(
        "Width",
        [](const T& t) { return storedGeometry(t, "storedWidth", t.width(), clampedExtent); },
        [](T& t, const int& v) {
            t.resize(clampedExtent(v), t.height());
            keepStoredGeometry(t, "storedWidth", v, t.width());
        },
        integerCodec());
    c.template accessor<int>(
        "Height",
        [](const T& t) { return storedGeometry(t, "storedHeight", t.height(), clampedExtent); },
        [](T& t, const int& v) {
            t.resize(t.width(), clampedExtent(v));
            keepStoredGeometry(t, "storedHeight", v, t.height());
        },
        integerCodec());
    c.template accessor<QString>(
        "Hint", [](const T& t) { return t.toolTip(); },
        [](T& t, const QString& v) { t.setToolTip(v); }, stringCodec(), storedWhenNotEmpty());

    c.kept("Tag", integerCodec(), 0);
    c.kept("Cursor", cursorCodec(), 0);
    c.kept("HelpType", enumCodec({"htKeyword", "htContext"}), 1);
    c.kept("HelpKeyword", stringCodec(), QString());
    c.kept("HelpContext", integerCodec(), 0);
    c.kept("Align",
           enumCodec({"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"}),
           0);
    c.kept("Anchors", setCodec({"akLeft", "akTop", "akRight", "akBottom"}), 3);
    c.kept("BiDiMode",
           enumCodec({"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign",
                      "bdRightToLeftReadingOnly"}),
           0);
    c.kept("DragCursor", cursorCodec(), -12);
    c.kept("DragKind", enumCodec({"dkDrag", "dkDock"}), 0);
    c.kept("DragMode", enumCodec({"dmManual", "dmAutomatic"}), 0);
    c.kept("ParentBiDiMode", booleanCodec(), true);
    c.kept("ParentColor", booleanCodec(), false);
    c.kept("ParentFont", booleanCodec(), false);
    c.kept("ParentShowHint", booleanCodec(), true);
    c.kept("ParentCtl3D", booleanCodec(), true);
    c.kept("ParentEffect", booleanCodec(), true);
    c.kept("Ctl3D", booleanCodec(), true);
    c.kept("PopupMenu", identifierCodec(), QString());
    c.kept("FocusControl", identifierCodec(), QString());
    c.kept("Action", identifierCodec(), QString());
    c.kept("Visible", booleanCodec(), true);
    c.kept("Enabled", booleanCodec(), true);
    c.kept("TabOrder", integerCodec(), -1);
    c.kept("TabStop", booleanCodec(), true);

    static const TPropTable constraints = [] {
        TPropCatalogue<T> group;
        for (const char* name : {"MaxHeight", "MaxWidth", "MinHeight", "MinWidth"})
            group.kept(name, integerCodec(), 0, QStringLiteral("Constraints.") + name);
        return group.build("MaxHeight, MaxWidth, MinHeight, MinWidth");
    }();
    c.template nested<T>(
        "Constraints", [](T& t) -> T& { return t; }, constraints);

    static const TPropTable drag = [] {
        TPropCatalogue<T> group;
        group.kept("DragCursor", cursorCodec(), -12, "Drag.DragCursor");
        group.kept("DragKind", enumCodec({"dkDrag", "dkDock"}), 0, "Drag.DragKind");
        group.kept("DragMode", enumCodec({"dmManual", "dmAutomatic"}), 0, "Drag.DragMode");
        return group.build("DragCursor, DragKind, DragMode");
    }();
    c.template nested<T>(
        "Drag", [](T& t) -> T& { return t; }, drag);
}
