/*
 * Builds a row of six flat buttons and two sunken labels, all children of the bar, so Qt deletes
 * them with it. The buttons get fixed places at construction, while the labels are placed again at
 * each resize. Nothing here reacts to a click; other code reaches the widgets through the getters.
 */
#include "slide_show_bar.h"

#include "media_panel.h"
#include "shared_standard_icon.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int PanelGap = 3;    // between the two panels
constexpr int PanelMargin = 2; // above and below the panels
constexpr int PanelRoom = 10;  // kept free between the buttons and the panels

QToolButton* barButton(QWidget* bar, int position, QStyle::StandardPixmap glyph)
{
    auto* button = new QToolButton(bar);
    button->setIcon(sharedStandardIcon(*bar->style(), glyph));
    button->setAutoRaise(true);
    button->setGeometry(position * TSlideShowBar::ButtonWidth, 0, TSlideShowBar::ButtonWidth,
                        TMediaPanel::ControlBarHeight);
    return button;
}

QLabel* loweredPanel(QWidget* bar)
{
    auto* panel = new QLabel(bar);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

} // namespace

TSlideShowBar::TSlideShowBar(QWidget* parent)
    : QWidget(parent)
    , m_play(barButton(this, 0, QStyle::SP_MediaPlay))
    , m_first(barButton(this, 1, QStyle::SP_MediaSkipBackward))
    , m_previous(barButton(this, 2, QStyle::SP_MediaSeekBackward))
    , m_next(barButton(this, 3, QStyle::SP_MediaSeekForward))
    , m_last(barButton(this, 4, QStyle::SP_MediaSkipForward))
    , m_fullScreen(barButton(this, 5, QStyle::SP_TitleBarMaxButton))
    , m_counter(loweredPanel(this))
    , m_name(loweredPanel(this))
{
    m_play->setCheckable(true);
    // The panel behind it is black; the bar keeps the usual face colour.
    setAutoFillBackground(true);
    setFixedHeight(TMediaPanel::ControlBarHeight);
    // Runs after the height is fixed, because layoutPanels() reads height().
    layoutPanels();
}

void TSlideShowBar::layoutPanels()
{
    // The full screen button stands last, so its right edge ends the row: 5 * 22 + 22 = 132.
    const int buttonsEnd = m_fullScreen->geometry().x() + m_fullScreen->width();
    // At width 400 each panel gets (400 - 132 - 10) / 2 = 129, with the name at x 271 and the
    // counter at 139. PanelGap comes out of PanelRoom. Below width 142 both panels shrink to
    // nothing.
    const int panelWidth = std::max(0, (width() - buttonsEnd - PanelRoom) / 2);
    const int panelHeight = height() - 2 * PanelMargin;
    m_name->setGeometry(width() - panelWidth, PanelMargin, panelWidth, panelHeight);
    m_counter->setGeometry(m_name->x() - PanelGap - panelWidth, PanelMargin, panelWidth,
                           panelHeight);
}

void TSlideShowBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPanels();
}
