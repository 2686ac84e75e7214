#pragma once

#include "balloon_geometry.h"
#include "hint_window.h"

#include <QImage>
#include <QPointer>

class TCustomhint;

// The hint window that draws the balloon: placed above or below the mouse
// where it fits, over a copy of what lies under it, so that its corners and
// the area around the tail look transparent.
class TNewHint : public THintWindow {
public:
    // Takes its settings from `settings`; without them it shows nothing.
    explicit TNewHint(TCustomhint* m_settings);

    void ActivateHint(const QRect& hintRect, const QString& text, QPoint mouse,
                      QWidget* control) override;

    // The direction the last hint took, and its picture.
    THintDirection direction() const { return m_shownDirection; }
    const QImage& balloon() const { return m_bitmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<TCustomhint> m_settings;
    THintDirection m_shownDirection = hdUpRight;
    QImage m_bitmap;
};
