#pragma once

#include <QIcon>
#include <QImage>

// The designer's own icon, a disc with a quill, painted at any size: the
// application's icon, the window icon of new pages and the CD icon of a
// project whose main page has none.
QImage designerIconImage(int size = 32);
QIcon designerIcon();
