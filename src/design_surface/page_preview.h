#pragma once

#include <QString>

class QObject;
class QWidget;
class TEditForm;
class TPageList;

// Shows the page of the design window in a player page window in preview
// mode, modal, as a visitor would see it: a copy of the page's settings,
// its back image and icon and a clone of every object. Actions only say
// that they are off at design time. The window is freed when it closes;
// the design window is repainted then. Returns the preview, which is
// destroyed with the window.
QObject* showPagePreview(TEditForm& form, TPageList& pages, const QString& baseFolder,
                         QWidget* owner);
