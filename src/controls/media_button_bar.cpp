/*
 * Builds a fixed-height bar whose children are placed by hand, without a layout. The buttons keep
 * fixed positions, so only the position bar moves when the bar is resized. The slider's own width
 * holds the setting: setPositionBarWidth changes it, and placePositionBar reads it back to align
 * the slider with the right edge.
 */
#include "media_button_bar.h"

#include "media_panel.h"
#include "shared_standard_icon.h"

#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace {

QToolButton* barButton(QWidget* bar, QStyle::StandardPixmap icon, const QRect& place)
{
    auto* button = new QToolButton(bar);
    button->setIcon(sharedStandardIcon(*bar->style(), icon));
    button->setGeometry(place);
    return button;
}

// Index 2 starts at 2 * 28 = 56 and ends before 84, two pixels short of the full-screen button at
// 86.
QToolButton* playerButton(QWidget* bar, QStyle::StandardPixmap icon, int index)
{
    QToolButton* button =
        barButton(bar, icon,
                  QRect(index * TMediaButtonBar::ButtonWidth, 0, TMediaButtonBar::ButtonWidth,
                        TMediaButtonBar::ButtonHeight));
    button->setEnabled(false);
    return button;
}

} // namespace

TMediaButtonBar::TMediaButtonBar(QWidget* parent)
    : QWidget(parent)
    , m_play(playerButton(this, QStyle::SP_MediaPlay, 0))
    , m_pause(playerButton(this, QStyle::SP_MediaPause, 1))
    , m_stop(playerButton(this, QStyle::SP_MediaStop, 2))
    , m_fullScreen(barButton(this, QStyle::SP_TitleBarMaxButton,
                             QRect(FullScreenButtonLeft, 0, TMediaPanel::ControlBarHeight,
                                   TMediaPanel::ControlBarHeight)))
    , m_position(new QSlider(Qt::Horizontal, this))
{
    setFixedHeight(TMediaPanel::ControlBarHeight);
    m_fullScreen->setAutoRaise(true);
    m_position->setTickPosition(QSlider::NoTicks);
    m_position->setFocusPolicy(Qt::StrongFocus);
    placePositionBar();
}

void TMediaButtonBar::setEnabledButtons(Buttons buttons)
{
    m_play->setEnabled(buttons.testFlag(Play));
    m_pause->setEnabled(buttons.testFlag(Pause));
    m_stop->setEnabled(buttons.testFlag(Stop));
}

TMediaButtonBar::Buttons TMediaButtonBar::enabledButtons() const
{
    Buttons buttons;
    // isEnabledTo leaves out the bar's own state, so a disabled bar still reports what
    // setEnabledButtons chose.
    buttons.setFlag(Play, m_play->isEnabledTo(this));
    buttons.setFlag(Pause, m_pause->isEnabledTo(this));
    buttons.setFlag(Stop, m_stop->isEnabledTo(this));
    return buttons;
}

void TMediaButtonBar::setPositionBarWidth(int width)
{
    // A negative width counts as 0. Resizing keeps the old left edge, so the slider must be placed
    // again afterwards.
    m_position->resize(qMax(0, width), TMediaPanel::ControlBarHeight);
    placePositionBar();
}

void TMediaButtonBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePositionBar();
}

void TMediaButtonBar::placePositionBar()
{
    m_position->setGeometry(width() - m_position->width(), 0, m_position->width(),
                            TMediaPanel::ControlBarHeight);
}
