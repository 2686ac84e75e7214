#pragma once

#include <QIcon>
#include <QString>

// Icons of the tool bars, drawn rather than shipped: a standard icon of the
// style where one fits, else a few letters on a tile. Each comes at one and
// two times its size, so it stays sharp on scaled screens.
QIcon glyphIcon(const QString& letters, const QColor& tile);

// The icon of a command of the command tool bar, by its hint.
QIcon commandIcon(const QString& hint);

// The icon of a palette tool, by its hint ("Add Label").
QIcon paletteIcon(const QString& hint);

// The icon of a page where pages and objects are listed together.
QIcon pageIcon();
