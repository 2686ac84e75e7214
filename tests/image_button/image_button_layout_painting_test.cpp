/*
 * Paints a button in several layouts, up and pressed, and compares the pixels with places worked
 * out by the test's own rules. The fixture takes two shots of the same state, with and without the
 * caption. The one without shows where the picture lies; with the caption drawn into it by the
 * test, it must equal the button's own painting pixel for pixel.
 */
#include "button_page.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QRgb pictureColour = qRgb(0, 200, 0);

// The places on the 100 × 40 button with a 32 × 32 picture, margin 4 and
// spacing 4, for the caption's extent and the slide d.
using TPictureRule = std::function<QRect(QSize caption, int d)>;
using TCaptionRule = std::function<QPoint(QSize caption, int d)>;

// The places are functions because the caption's extent depends on the fonts at hand and is known
// only while the test runs.
struct LayoutCase {
    const char* name;
    int layout;
    TPictureRule picture;
    TCaptionRule caption;
};

// Half the free width plus the slide: a caption 30 wide starts at 35 when d is 0 and at 37 when d
// is 2.
int centredCaptionLeft(QSize caption, int d)
{
    return d + (100 - caption.width()) / 2;
}

int centredCaptionTop(QSize caption, int d)
{
    return d + (40 - caption.height()) / 2;
}

// Picture and caption above and below each other, 32 + th high together.
int blockTop(QSize caption, int d)
{
    // The 8 is the button's 40 less the picture's 32. A caption 14 high gives -6 / 2 = -3, so the
    // block begins above the button.
    return d + (8 - caption.height()) / 2;
}

// In the top and bottom layouts the slide counts twice for the lower part, once inside blockTop
// and once by itself: a caption 14 high with d = 2 lands at -1 + 32 + 2 = 33 in the top layout.
const std::vector<LayoutCase> layoutCases{
    {"left", bbsImageLeft, [](QSize, int d) { return QRect(d + 4, d + 4, 32, 32); },
     [](QSize c, int d) { return QPoint(d + 40, centredCaptionTop(c, d)); }},
    {"right", bbsImageRight, [](QSize, int d) { return QRect(d + 64, d + 4, 32, 32); },
     [](QSize c, int d) { return QPoint(d + 60 - c.width(), centredCaptionTop(c, d)); }},
    {"top", bbsImageTop, [](QSize c, int d) { return QRect(d + 34, blockTop(c, d), 32, 32); },
     [](QSize c, int d) { return QPoint(centredCaptionLeft(c, d), blockTop(c, d) + 32 + d); }},
    {"bottom", bbsImageBottom,
     [](QSize c, int d) { return QRect(d + 34, blockTop(c, d) + c.height() + d, 32, 32); },
     [](QSize c, int d) { return QPoint(centredCaptionLeft(c, d), blockTop(c, d)); }},
    {"middle", bbsImageMiddle, [](QSize, int d) { return QRect(d + 34, d + 4, 32, 32); },
     [](QSize c, int d) { return QPoint(centredCaptionLeft(c, d), centredCaptionTop(c, d)); }},
    {"stretch", bbsImageStretch, [](QSize, int) { return QRect(0, 0, 100, 40); },
     [](QSize c, int d) { return QPoint(centredCaptionLeft(c, d), centredCaptionTop(c, d)); }},
};

class ImageButtonLayoutPainting : public ::testing::Test {
protected:
    ImageButtonLayoutPainting()
    {
        TMImageButton& button = m_page.button();
        button.ButtonStyle = bbsBorderNone;
        button.Margin = 4;
        button.Spacing = 4;
        button.Slide = true;
        button.ImageNormal = solidPicture(QSize(32, 32), pictureColour);
        button.Font = captionFont(clRed);
        // The same font under the mouse and while pressed keeps the caption's extent and colour
        // from changing between the two states.
        button.FontIn = button.Font;
        button.FontDown = button.Font;
        button.Caption = QStringLiteral("Go on");
        button.Loaded();
    }

    // The height is that of a text line, not of the inked letters, which is what the centring
    // rules expect.
    QSize captionExtent()
    {
        const QFontMetrics metrics(m_page.button().Font.toQFont());
        return {metrics.horizontalAdvance(m_page.button().Caption), metrics.height()};
    }

    // The shot without the caption, with the caption drawn over it at
    // `place` the way a canvas draws text from its top left.
    QImage withCaptionAt(const QImage& withoutCaption, QPoint place)
    {
        QImage expected = withoutCaption;
        QPainter painter(&expected);
        const TFont& font = m_page.button().Font;
        painter.setFont(font.toQFont());
        painter.setPen(toQColor(font.Color));
        // QPainter takes this point as the start of the baseline, so the ascent turns a top left
        // corner into one.
        painter.drawText(place + QPoint(0, painter.fontMetrics().ascent()),
                         m_page.button().Caption);
        return expected;
    }

    // Shots of the button as it is and without its caption.
    std::pair<QImage, QImage> shotsWithAndWithoutCaption()
    {
        const QImage with = m_page.shot();
        const QString caption = m_page.button().Caption;
        m_page.button().Caption.clear();
        const QImage without = m_page.shot();
        // The caption has to come back before captionExtent is called again, since an empty text
        // would measure 0 wide.
        m_page.button().Caption = caption;
        return {with, without};
    }

    TButtonPage m_page;
};

// The part of the picture inside the button has the picture's colour at its
// corners, and the pixels just beyond them do not.
void expectPictureAt(const QImage& shot, const QRect& place)
{
    // A place may reach past the button. Rows -3 to 28, for example, are cut to 0 to 28 and the
    // corners are looked up there.
    const QRect shown = place.intersected(shot.rect());
    for (QPoint corner :
         {shown.topLeft(), shown.topRight(), shown.bottomLeft(), shown.bottomRight()})
        EXPECT_EQ(shot.pixel(corner), pictureColour)
            << "corner " << corner.x() << ", " << corner.y();
    const QRect beyond = shown.adjusted(-1, -1, 1, 1);
    for (QPoint outside : {beyond.topLeft(), beyond.bottomRight()}) {
        // A neighbour outside the shot has no pixel to compare, as happens on both sides when the
        // picture fills the button.
        if (shot.rect().contains(outside)) {
            EXPECT_NE(shot.pixel(outside), pictureColour)
                << "beyond " << outside.x() << ", " << outside.y();
        }
    }
}

} // namespace

TEST_F(ImageButtonLayoutPainting, PictureAndCaptionSitWhereTheLayoutPutsThem)
{
    for (bool pressed : {false, true}) {
        for (const LayoutCase& c : layoutCases) {
            SCOPED_TRACE(std::string(c.name) + (pressed ? ", pressed and sliding" : ""));
            m_page.button().ButtonLayout = c.layout;
            m_page.hover();
            if (pressed)
                m_page.press();
            const int d = pressed ? TMyImageButton::SlideDistance : 0;
            const auto [with, without] = shotsWithAndWithoutCaption();
            // The shot without the caption is used here because in the middle and stretch layouts
            // the text lies over the picture.
            expectPictureAt(without, c.picture(captionExtent(), d));
            EXPECT_EQ(with, withCaptionAt(without, c.caption(captionExtent(), d)));
            // The rows share one page, so the button must be up again before the next layout is
            // set.
            if (pressed)
                m_page.release();
        }
    }
}

TEST_F(ImageButtonLayoutPainting, WithoutSlideAPressedButtonKeepsItsPlaces)
{
    // Border, picture and font do not differ between up and pressed here, so a shift of the
    // contents would show as a difference between the shots.
    m_page.button().Slide = false;
    m_page.button().ButtonLayout = bbsImageLeft;
    m_page.hover();
    const QImage up = m_page.shot();
    m_page.press();
    EXPECT_EQ(m_page.shot(), up);
}
