#include "my_alink_label.h"

TMyALinkLabel::TMyALinkLabel(QWidget* parent)
    : TAntiAliasedLabel(parent)
{
    resize(162, 25);
    setCaption(QStringLiteral("NewALinkLabel"));
    CaptionBack = Caption();
}
