#include "media_panel.h"

#include "control_look.h"
#include "media_button_bar.h"

#include <QLabel>

TMediaPanel::TMediaPanel(const QString& labelText, QWidget* parent)
    : TCaptionPanel(parent)
    , m_captionLabel(new QLabel(labelText, this))
    , m_buttonBar(new TMediaButtonBar(this))
{
    Color = clBlack;
    BevelOuter = bvLowered;
    m_captionLabel->move(2, 2);
    CaptionBack = Caption();
    resize(180, 180);
}

void TMediaPanel::Loaded()
{
    TCaptionPanel::Loaded();
    showBevel(Border);
    applyFont(*m_captionLabel, Font);
    m_captionLabel->adjustSize();
    m_captionLabel->setVisible(VisibleL);
    m_buttonBar->setVisible(VisibleM);
    placeButtonBar();
}

void TMediaPanel::resizeEvent(QResizeEvent* event)
{
    TCaptionPanel::resizeEvent(event);
    placeButtonBar();
}

void TMediaPanel::placeButtonBar()
{
    const QRect inside = contentsRect();
    m_buttonBar->setGeometry(inside.left(), inside.bottom() + 1 - TMediaButtonBar::BarHeight,
                             inside.width(), TMediaButtonBar::BarHeight);
}
