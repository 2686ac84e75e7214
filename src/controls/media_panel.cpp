/*
 * Extends the caption panel with a text label and an optional control bar along the bottom edge.
 * Loaded applies the settings to both, and areaAboveBar gives the space left for the content.
 */
#include "media_panel.h"

#include "control_look.h"

#include <QLabel>

TMediaPanel::TMediaPanel(const QString& labelText, QWidget* parent)
    : TCaptionPanel(parent)
    , m_captionLabel(new QLabel(labelText, this))
{
    // The base constructor has already run its Loaded with its own defaults, so the lowered bevel
    // shows from the next Loaded on.
    Color = clBlack;
    BevelOuter = bvLowered;
    m_captionLabel->move(2, 2);
    CaptionBack = Caption();
    resize(180, 180);
}

void TMediaPanel::setControlBar(QWidget* bar)
{
    m_controlBar = bar;
    placeControlBar();
}

void TMediaPanel::Loaded()
{
    TCaptionPanel::Loaded();
    // Must follow the base's Loaded, which shows the bevel regardless of Border.
    showBevel(Border);
    applyFont(*m_captionLabel, Font);
    m_captionLabel->adjustSize();
    m_captionLabel->setVisible(VisibleL);
    if (m_controlBar)
        m_controlBar->setVisible(VisibleM);
    placeControlBar();
}

void TMediaPanel::resizeEvent(QResizeEvent* event)
{
    TCaptionPanel::resizeEvent(event);
    placeControlBar();
}

QRect TMediaPanel::areaAboveBar() const
{
    QRect area = contentsRect();
    // isHidden reports only the bar's own state, so its space is kept even while the panel itself
    // is not yet shown.
    if (m_controlBar && !m_controlBar->isHidden())
        area.setBottom(m_controlBar->geometry().top() - 1);
    return area;
}

void TMediaPanel::placeControlBar()
{
    if (!m_controlBar)
        return;
    const QRect inside = contentsRect();
    // QRect's bottom is the last row inside, hence the 1: with bottom 179 and a bar 20 high, the
    // bar would start at 160.
    m_controlBar->setGeometry(inside.left(), inside.bottom() + 1 - ControlBarHeight, inside.width(),
                              ControlBarHeight);
}
