/*
 * Fills a class's property catalogue with the entries its controls have in common. Position, size
 * and hint go through accessors that read and change the widget itself, while the other plain
 * entries are declared with a codec and a default. Constraints and Drag are groups with tables of
 * their own, whose values live in the same control object. The functions are templates, so each
 * control class T gets its own instantiation and its own group tables.
 */
#pragma once

#include "bounded_geometry.h"
#include "property_catalogue.h"

#include <QWidget>

// Properties that every control class inherits from the platform: position
// and size act on the widget within the window system's bounds, the hint is
// its tool tip, and the rest are kept in T::kept with the defaults declared
// here. A class whose default differs offers its own entry after these.
template <class T> void addControlBase(TPropCatalogue<T>& c);

// One of the position and size properties: the widget takes the stored
// number within `bound`, and a number beyond it is kept beside the widget.
template <class T>
void addBoundedGeometry(TPropCatalogue<T>& c, const char* name, const char* keptAs,
                        int (*get)(const T&), void (*set)(T&, int), int (*bound)(qint64))
{
    // The getter passes the widget's current number along with the keptAs name, so storedGeometry
    // can choose between that number and the one kept beside the widget.
    c.template accessor<int>(
        name, [=](const T& t) { return storedGeometry(t, keptAs, get(t), bound); },
        [=](T& t, const int& v) {
            set(t, bound(v));
            // Must follow set: it records the number asked for together with the one the widget
            // really took. The two can differ even within the bound, since Qt also holds a widget
            // to its minimum and maximum size.
            keepStoredGeometry(t, keptAs, v, get(t));
        },
        integerCodec());
}

template <class T> void addControlBase(TPropCatalogue<T>& c)
{
    // Each of the four setters passes the other coordinate or extent through unchanged, so Left
    // and Top, or Width and Height, may be assigned in either order.
    addBoundedGeometry<T>(
        c, "Left", "storedLeft", [](const T& t) { return t.x(); },
        [](T& t, int v) { t.move(v, t.y()); }, clampedCoordinate);
    addBoundedGeometry<T>(
        c, "Top", "storedTop", [](const T& t) { return t.y(); },
        [](T& t, int v) { t.move(t.x(), v); }, clampedCoordinate);
    // Extents take a different bound from the coordinates above.
    addBoundedGeometry<T>(
        c, "Width", "storedWidth", [](const T& t) { return t.width(); },
        [](T& t, int v) { t.resize(v, t.height()); }, clampedExtent);
    addBoundedGeometry<T>(
        c, "Height", "storedHeight", [](const T& t) { return t.height(); },
        [](T& t, int v) { t.resize(t.width(), v); }, clampedExtent);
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

    // A static local of a template function: built once for each T, on the first call, and alive
    // until the program ends, so the entry added below can go on using it.
    static const TPropTable constraints = [] {
        TPropCatalogue<T> group;
        for (const char* name : {"MaxHeight", "MaxWidth", "MinHeight", "MinWidth"})
            group.kept(name, integerCodec(), 0, QStringLiteral("Constraints.") + name);
        return group.build("MaxHeight, MaxWidth, MinHeight, MinWidth");
    }();
    // The group has no object of its own, so its accessor returns the control and the group's
    // entries act on that.
    c.template nested<T>(
        "Constraints", [](T& t) -> T& { return t; }, constraints);

    static const TPropTable drag = [] {
        TPropCatalogue<T> group;
        // The fourth argument carries the group's name, which keeps this DragCursor apart from the
        // control's own DragCursor declared above, although both default to -12.
        group.kept("DragCursor", cursorCodec(), -12, "Drag.DragCursor");
        group.kept("DragKind", enumCodec({"dkDrag", "dkDock"}), 0, "Drag.DragKind");
        group.kept("DragMode", enumCodec({"dmManual", "dmAutomatic"}), 0, "Drag.DragMode");
        return group.build("DragCursor, DragKind, DragMode");
    }();
    c.template nested<T>(
        "Drag", [](T& t) -> T& { return t; }, drag);
}
