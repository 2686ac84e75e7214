#pragma once

#include "page_frame.h"
#include "storage/page_record.h"

class QWidget;
class TImage;
class TPicture;

// What the designer's reading needs of the designer window: it makes the
// page's design form and tab and gives objects their grab frames.
class TDesignerPageHost {
public:
    virtual ~TDesignerPageHost() = default;
    // Creates the design form (and tab) of a page just appended to the list.
    virtual QWidget& createDesignForm(A_CForm& page) = 0;
    // The caption, size, colour, frame and transparency of the design form.
    virtual void applyFrame(A_CForm& page, const TPageFrame& frame) = 0;
    virtual void backImageRead(A_CForm& page, TImage& backImage) = 0;
    virtual void pageIconRead(A_CForm& page, const TPicture& icon) = 0;
    // An object now on the page's design form.
    virtual void objectRead(A_CForm& page, QWidget& object) = 0;
};
