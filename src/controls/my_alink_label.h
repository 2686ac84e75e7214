#pragma once

#include "anti_aliased_label.h"

// An anti-aliased caption that takes the HotLink look while the mouse is
// over it.
class TMyALinkLabel : public TAntiAliasedLabel {
    Q_OBJECT
public:
    explicit TMyALinkLabel(QWidget* parent = nullptr);

    THotLinkSettings HotLink;
    QString HBackGroundS; // file of HotLink.BackGround
    QString HTexturePicS; // file of HotLink.FontEffect.Texture.Picture
};
