#include "media_button_bar.h"

#include "media_panel.h"

#include <QHBoxLayout>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace {

QToolButton* mediaButton(QWidget* bar, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(bar);
    button->setIcon(bar->style()->standardIcon(icon));
    button->setFixedSize(TMediaPanel::ControlBarHeight, TMediaPanel::ControlBarHeight);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TMediaButtonBar::TMediaButtonBar(QWidget* parent)
    : QWidget(parent)
    , m_play(mediaButton(this, QStyle::SP_MediaPlay))
    , m_pause(mediaButton(this, QStyle::SP_MediaPause))
    , m_stop(mediaButton(this, QStyle::SP_MediaStop))
    , m_next(mediaButton(this, QStyle::SP_MediaSkipForward))
    , m_position(new QSlider(Qt::Horizontal, this))
{
    setFixedHeight(TMediaPanel::ControlBarHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* part : {static_cast<QWidget*>(m_play), static_cast<QWidget*>(m_pause),
                          static_cast<QWidget*>(m_stop), static_cast<QWidget*>(m_next)})
        layout->addWidget(part);
    layout->addWidget(m_position);
    layout->addStretch();
}
