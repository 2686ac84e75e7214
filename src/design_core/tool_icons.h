#pragma once

#include <QIcon>
#include <QString>

// Icons of the tool bars and the object list, drawn from the designer's own
// SVG set (assets/icons) on a 20-pixel grid. Each comes at one and two times
// its size, so it stays sharp on scaled screens.

// The icon of a command of the command tool bar or an editor's tool bar, or
// of a palette tool, by its hint ("Copy", "Add Label"); the unknown object's
// icon for a hint the set has none for.
QIcon toolIcon(const QString& hint);

// The icon of a page where pages and objects are listed together.
QIcon pageIcon();

// The icon of an object whose kind is not known.
QIcon unknownObjectIcon();
