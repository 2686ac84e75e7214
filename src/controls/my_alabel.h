/*
 * Adds just a constructor; the remaining behaviour is inherited from TAntiAliasedLabel.
 */
#pragma once

#include "anti_aliased_label.h"

// An anti-aliased caption.
class TMyALabel : public TAntiAliasedLabel {
    Q_OBJECT
public:
    explicit TMyALabel(QWidget* parent = nullptr);
};
