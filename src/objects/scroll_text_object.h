/*
 * Gives the scrolling text its own meta-object name and its table.
 */
#pragma once

#include "controls/my_ascroll_text.h"
#include "property_table.h"

class TMScrollText : public TMyAScrollText {
    Q_OBJECT
public:
    using TMyAScrollText::TMyAScrollText;
};

const TPropTable& scrollTextTable();
