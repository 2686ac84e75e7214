/*
 * Paints a small red picture on a blue page through TMImage and reads single pixels back to tell
 * where the picture landed. The fixture builds page and image, each test sets flags, a style or a
 * picture, and shot() renders the result for the probes. A last test works without painting: it
 * sends the display style through the property table and checks both the flags it sets and the
 * text that is stored again.
 */
#include "objects/image_object.h"

#include "objects/dfm_value.h"
#include "objects/property_table.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Page, picture and key pixels have three different colours, so one probed pixel tells which of
// them is on top there.
const QRgb pageColour = qRgb(0, 0, 255);
const QRgb pictureColour = qRgb(255, 0, 0);
const QRgb keyColour = qRgb(255, 255, 255);

// A 4 × 2 red picture; with a white bottom-left pixel and a white top-right
// pixel when `keyed`.
QImage sample(bool keyed = false)
{
    // RGB32 carries no alpha, so a pixel can let the page through only because of its colour.
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(pictureColour);
    if (keyed) {
        // With two rows, (0, 1) is the bottom-left pixel. The second white pixel in the opposite
        // corner shows that the colour is let through wherever it occurs, not just at that corner.
        image.setPixel(0, 1, keyColour);
        image.setPixel(3, 0, keyColour);
    }
    return image;
}

// Goes through BMP file bytes so that the picture counts as a bitmap. TPicture::fromImage gives a
// picture that the transparency test expects to behave differently.
TPicture asBitmap(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    QString error;
    return TPicture::fromFileBytes(bytes, &error).value();
}

// A 40 × 40 blue page with a 20 × 20 image at its top left.
class ImagePainting : public ::testing::Test {
protected:
    ImagePainting()
    {
        m_page.resize(40, 40);
        // The page fills itself with the palette's Window colour, so a pixel the image leaves
        // unpainted reads as blue.
        m_page.setAutoFillBackground(true);
        QPalette palette = m_page.palette();
        palette.setColor(QPalette::Window, QColor(pageColour));
        m_page.setPalette(palette);
        m_image->setGeometry(0, 0, 20, 20);
        m_image->Picture = TPicture::fromImage(sample());
    }

    // grab() renders the page and its children at the moment of the call, so a field changed just
    // before is already taken into account and no window has to be shown.
    QImage shot() { return m_page.grab().toImage(); }

    QWidget m_page;
    // The page is the parent and deletes the image. It must stay declared before this member,
    // whose initialiser uses its address.
    TMImage* m_image = new TMImage(&m_page);
};

struct Probe {
    QPoint at;
    QRgb colour;
};

// The size is the one expected of the control after the style is applied, and the probes are in
// page coordinates.
struct PaintCase {
    const char* name;
    const char* displayStyle;
    bool proportional;
    QSize size;
    std::vector<Probe> probes;
};

// The expected places follow from a 4 × 2 picture in a 20 × 20 control. Centred, it starts at ((20
// - 4) / 2, (20 - 2) / 2) = (8, 9) and ends at (11, 10). Stretched in proportion it grows five
// times to 20 × 10, so row 9 is red and row 10 is page again.
TEST_F(ImagePainting, DisplayStylePlacesThePicture)
{
    const std::vector<PaintCase> cases{
        {"Normal: top left at its own size",
         "Normal",
         false,
         {20, 20},
         {{{0, 0}, pictureColour},
          {{3, 1}, pictureColour},
          {{4, 0}, pageColour},
          {{0, 2}, pageColour}}},
        {"Center",
         "Center",
         false,
         {20, 20},
         {{{8, 9}, pictureColour},
          {{11, 10}, pictureColour},
          {{7, 9}, pageColour},
          {{8, 8}, pageColour},
          {{0, 0}, pageColour}}},
        {"Stretch fills the control",
         "Stretch",
         false,
         {20, 20},
         {{{0, 0}, pictureColour}, {{19, 19}, pictureColour}, {{20, 20}, pageColour}}},
        {"Stretch keeping the aspect ratio",
         "Stretch",
         true,
         {20, 20},
         {{{19, 9}, pictureColour}, {{10, 10}, pageColour}}},
        {"AutoSize takes the picture's size",
         "AutoSize",
         false,
         {4, 2},
         {{{3, 1}, pictureColour}, {{4, 1}, pageColour}, {{3, 2}, pageColour}}},
        {"center in lower case changes nothing",
         "center",
         false,
         {20, 20},
         {{{0, 0}, pictureColour}, {{8, 9}, pageColour}}},
    };
    for (const PaintCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Size and flags are put back for each case: AutoSize shrinks the control to 4 × 2, and an
        // unknown style such as "center" keeps the flags it finds, so it would otherwise inherit
        // those of the case before.
        m_image->setGeometry(0, 0, 20, 20);
        m_image->setDisplayStyle("Normal");
        m_image->Proportional = test.proportional;
        m_image->setDisplayStyle(QString::fromLatin1(test.displayStyle));
        EXPECT_EQ(m_image->DisplayStyle, QString::fromLatin1(test.displayStyle));
        EXPECT_EQ(m_image->size(), test.size);
        const QImage painted = shot();
        for (const Probe& probe : test.probes)
            EXPECT_EQ(painted.pixel(probe.at), probe.colour) << probe.at.x() << "," << probe.at.y();
    }
}

// Style names are case-sensitive: "center" matches none, so Stretch stays on and the far corner is
// still covered.
TEST_F(ImagePainting, UnknownDisplayStyleKeepsTheFlagsItFinds)
{
    m_image->setDisplayStyle("Stretch");
    m_image->setDisplayStyle("center");
    EXPECT_TRUE(m_image->Stretch);
    EXPECT_FALSE(m_image->Center);
    EXPECT_EQ(shot().pixel(19, 19), pictureColour);
}

// The 4 × 2 picture is fitted to 20 × 10, which leaves (20 - 10) / 2 = 5 rows above and below.
// Rows 5 to 14 are red, and the probes sit on both sides of each edge.
TEST_F(ImagePainting, CenteredProportionalStretchCentresTheFittedPicture)
{
    m_image->Stretch = m_image->Center = m_image->Proportional = true;
    const QImage painted = shot();
    EXPECT_EQ(painted.pixel(10, 4), pageColour);
    EXPECT_EQ(painted.pixel(10, 5), pictureColour);
    EXPECT_EQ(painted.pixel(10, 14), pictureColour);
    EXPECT_EQ(painted.pixel(10, 15), pageColour);
}

// The key colour is taken from pixel (0, 1) and applies to bitmaps alone. Both white pixels then
// show the page, while the red one at (1, 1) stays; the same picture made by fromImage keeps its
// white even with Transparent set.
TEST_F(ImagePainting, TransparentBitmapLetsItsBottomLeftColourThrough)
{
    struct Case {
        const char* name;
        TPicture picture;
        bool transparent;
        QRgb whitePixels;
    };
    const std::vector<Case> cases{
        {"transparent bitmap", asBitmap(sample(true)), true, pageColour},
        {"opaque bitmap", asBitmap(sample(true)), false, keyColour},
        {"transparent PNG keeps its colours", TPicture::fromImage(sample(true)), true, keyColour},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_image->Picture = test.picture;
        m_image->Transparent = test.transparent;
        const QImage painted = shot();
        EXPECT_EQ(painted.pixel(0, 1), test.whitePixels);
        EXPECT_EQ(painted.pixel(3, 0), test.whitePixels);
        EXPECT_EQ(painted.pixel(1, 1), pictureColour);
    }
}

TEST_F(ImagePainting, AutoSizedImageFollowsANewPicture)
{
    m_image->setDisplayStyle("AutoSize");
    // setPicture() is used instead of assigning the field because the control has to resize at
    // once. The pixels are left unset, as only the size of 7 × 5 is checked.
    m_image->setPicture(TPicture::fromImage(QImage(7, 5, QImage::Format_RGB32)));
    EXPECT_EQ(m_image->size(), QSize(7, 5));
}

TEST(ImageDisplayStyle, ReadingItAppliesItAndWritesTheTextAsGiven)
{
    struct Case {
        const char* style;
        bool autoSize, stretch, center;
    };
    const std::vector<Case> cases{
        {"Normal", false, false, false}, {"Stretch", false, true, false},
        {"Center", false, false, true},  {"AutoSize", true, false, false},
        {"center", true, true, true},    {"Swap", true, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.style);
        TMImage image;
        // All three flags start as true, so a known style must clear those it does not use, while
        // "center" and "Swap" are unknown and must leave all of them on.
        image.AutoSize = image.Stretch = image.Center = true;
        assignProperty(imageTable(), static_cast<TMyImage*>(&image),
                       {"DisplayStyle", TDfmValue::fromString(QString::fromLatin1(test.style))},
                       "TMImage");
        EXPECT_EQ(image.AutoSize, test.autoSize);
        EXPECT_EQ(image.Stretch, test.stretch);
        EXPECT_EQ(image.Center, test.center);
        // Stays false both when the property is not stored at all and when its text differs, so an
        // unknown style must also survive word for word.
        bool written = false;
        for (const TDfmProperty& stored : storedProperties(imageTable(), &image))
            if (stored.path == "DisplayStyle")
                written = stored.value == TDfmValue::fromString(QString::fromLatin1(test.style));
        EXPECT_TRUE(written);
    }
}

} // namespace
