/*
 * Gives the slide show its own meta-object name and its table.
 */
#pragma once

#include "controls/my_slide_show.h"
#include "property_table.h"

class TMSlideShow : public TMySlideShow {
    Q_OBJECT
public:
    using TMySlideShow::TMySlideShow;
};

const TPropTable& slideShowTable();
