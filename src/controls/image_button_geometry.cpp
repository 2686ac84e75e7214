/*
 * Works out where an image button's picture and caption go, from sizes alone. Centred positions
 * for both are computed first, with the slide already added, and the layout then uses them or
 * replaces one axis.
 */
#include "image_button_geometry.h"

TImageButtonPlaces imageButtonPlaces(int layout, const TImageButtonMeasures& measures)
{
    const int width = measures.control.width();
    const int height = measures.control.height();
    const QSize picture = measures.picture;
    const QSize caption = measures.caption;
    const int d = measures.slide;
    const int pictureCentreLeft = d + (width - picture.width()) / 2;
    const int pictureCentreTop = d + (height - picture.height()) / 2;
    const int captionCentreLeft = d + (width - caption.width()) / 2;
    const int captionCentreTop = d + (height - caption.height()) / 2;
    // Above and below each other, picture and caption are centred as one
    // block; the slide counts again between the two.
    const int blockTop = d + (height - picture.height() - caption.height()) / 2;

    const auto placed = [picture](int left, int top) { return QRect(QPoint(left, top), picture); };
    switch (layout) {
    case bbsImageLeft: {
        // With a picture 20 wide, margin 5, spacing 4 and no slide, the picture starts at 5 and
        // the caption at 29.
        const int left = d + measures.margin;
        return {placed(left, pictureCentreTop),
                {left + picture.width() + measures.spacing, captionCentreTop}};
    }
    case bbsImageRight: {
        // Counted back from the right edge: in a control 100 wide with the same sizes the picture
        // starts at 75, and a caption 30 wide at 41.
        const int left = d + width - picture.width() - measures.margin;
        return {placed(left, pictureCentreTop),
                {left - measures.spacing - caption.width(), captionCentreTop}};
    }
    case bbsImageTop:
        // With height 60, picture 20, caption 10 and slide 1, the block starts at 16 and the
        // caption at 37.
        return {placed(pictureCentreLeft, blockTop),
                {captionCentreLeft, blockTop + picture.height() + d}};
    case bbsImageBottom:
        return {placed(pictureCentreLeft, blockTop + caption.height() + d),
                {captionCentreLeft, blockTop}};
    case bbsImageMiddle:
        return {placed(pictureCentreLeft, pictureCentreTop), {captionCentreLeft, captionCentreTop}};
    // Stretch and unknown layouts end here; only the caption slides.
    default:
        return {QRect(QPoint(0, 0), measures.control), {captionCentreLeft, captionCentreTop}};
    }
}
