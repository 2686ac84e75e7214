/*
 * Takes shots of a button after short mouse scripts and checks single pixels for the frame, the
 * picture and the caption colour. A script is a function that drives a page, so the tables can
 * combine it with a style or a set of pictures. Each row builds its own page, sets the button up,
 * runs the script and only then takes the shot, which keeps rows from affecting each other. Frame
 * and picture pixels must match exactly, while caption ink is compared within a tolerance because
 * text edges are blended.
 */
#include "button_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using TSteps = std::function<void(TButtonPage&)>;

const TSteps idle = [](TButtonPage&) {};
const TSteps hovered = [](TButtonPage& p) { p.hover(); };
const TSteps pressed = [](TButtonPage& p) {
    p.hover();
    p.press();
};
const TSteps released = [](TButtonPage& p) {
    p.hover();
    p.press();
    p.release();
};
const TSteps draggedOut = [](TButtonPage& p) {
    p.hover();
    p.press();
    // The x of 120 lies past the right edge of the 100 wide button, and the mouse button is still
    // held.
    p.drag({120, 20});
};
const TSteps draggedBackIn = [](TButtonPage& p) {
    p.hover();
    p.press();
    p.drag({120, 20});
    p.drag({50, 20});
};
const TSteps hoveredWhileDisabled = [](TButtonPage& p) {
    // Disabling comes first, so the mouse arrives at a button that should no longer react to it.
    p.button().setEnabled(false);
    p.hover();
};

// Names ("#rrggbb") compare 8-bit channels and read well in failures.
QString colourName(const QImage& shot, QPoint at)
{
    return QColor(shot.pixel(at)).name();
}

struct Probe {
    QPoint at;
    QColor colour;
};

// The probes sample a few telling pixels of the frame instead of comparing a whole picture, so a
// failure names the spot that is wrong.
struct FrameCase {
    const char* name;
    int style;
    TSteps steps;
    std::vector<Probe> probes;
};

const QColor page = QColor(TButtonPage::pageColour);

QColor system(TColor colour)
{
    return toQColor(colour);
}

const QRgb normalColour = qRgb(0, 200, 0);
const QRgb overColour = qRgb(200, 200, 0);
const QRgb downColour = qRgb(200, 0, 200);

struct PictureCase {
    const char* name;
    bool withOver;
    bool withDown;
    TSteps steps;
    QRgb shown;
};

// The pixel of the shot most unlike the page: for a caption on the bare
// page, the colour of its strokes.
QColor strongestInk(const QImage& shot)
{
    QColor strongest = page;
    // Starting below zero lets the first pixel count even if it equals the page, so a blank shot
    // yields the page colour.
    int largest = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            const int distance = std::abs(c.red() - page.red()) +
                                 std::abs(c.green() - page.green()) +
                                 std::abs(c.blue() - page.blue());
            // A blend of ink and page at the edge of a stroke lies nearer to the page than the
            // full ink does, so the largest distance finds the core of a stroke. Of equally
            // distant pixels the first one stays.
            if (distance > largest) {
                largest = distance;
                strongest = c;
            }
        }
    }
    return strongest;
}

void expectCloseTo(const QColor& actual, const QColor& expected)
{
    // Even the strongest pixel may be slightly blended. For pure red, 210, 40, 40 still passes
    // with differences of 45, 40 and 40, while lime or yellow is far outside.
    const int tolerance = 48;
    EXPECT_NEAR(actual.red(), expected.red(), tolerance);
    EXPECT_NEAR(actual.green(), expected.green(), tolerance);
    EXPECT_NEAR(actual.blue(), expected.blue(), tolerance);
}

} // namespace

TEST(ImageButtonLook, FrameFollowsStyleAndState)
{
    const QColor face = system(clBtnFace);
    const QColor outline = system(clWindowFrame);
    const QColor light = system(clBtnHighlight);
    const QColor shadow = system(clBtnShadow);
    // The last pixel is 99, 39. The outline runs along the outer edge but leaves the corners in
    // the face colour; one pixel further in, light covers the top and left and shadow the right
    // and bottom. The two corners where they meet, 98, 1 and 1, 38, belong to the shadow.
    const std::vector<Probe> raisedFace{
        {{0, 0}, face},    {{50, 0}, outline}, {{0, 20}, outline}, {{99, 39}, face},
        {{1, 1}, light},   {{50, 1}, light},   {{1, 20}, light},   {{98, 1}, shadow},
        {{1, 38}, shadow}, {{98, 38}, shadow}, {{50, 20}, face},
    };
    // Pushed in, the shadow moves to the top and left and takes 98, 1 and 1, 38 with it, while the
    // bottom and right inner lines fade into the face.
    const std::vector<Probe> pushedFace{
        {{0, 0}, face},    {{50, 0}, outline}, {{1, 1}, shadow}, {{98, 1}, shadow},
        {{1, 38}, shadow}, {{98, 38}, face},   {{50, 38}, face}, {{50, 20}, face},
    };
    // The flat frame is one pixel wide and lies on the outer edge, with the page showing inside.
    // Light ends at 98, 0 and 0, 38, because the corners 99, 0 and 0, 39 are shadow.
    const std::vector<Probe> raisedFlat{
        {{0, 0}, light},   {{98, 0}, light},   {{0, 38}, light}, {{99, 0}, shadow},
        {{0, 39}, shadow}, {{99, 39}, shadow}, {{50, 20}, page},
    };
    // The sunken frame swaps the two colours but not the corners: 99, 0 still goes with the right
    // edge.
    const std::vector<Probe> sunkenFlat{
        {{0, 0}, shadow}, {{0, 38}, shadow}, {{99, 0}, light}, {{99, 39}, light}, {{50, 20}, page},
    };
    const std::vector<Probe> bare{{{0, 0}, page}, {{99, 39}, page}, {{50, 20}, page}};
    // Dragging out of a pressed button raises the frame again in both bordered styles. A flat
    // button then keeps its raised frame instead of going bare as it does when idle, so being down
    // matters even with the mouse outside.
    const std::vector<FrameCase> cases{
        {"default, idle", bbsDefault, idle, raisedFace},
        {"default, hovered", bbsDefault, hovered, raisedFace},
        {"default, pressed", bbsDefault, pressed, pushedFace},
        {"default, dragged out", bbsDefault, draggedOut, raisedFace},
        {"default, disabled", bbsDefault, hoveredWhileDisabled, raisedFace},
        {"flat, idle", bbsFlat, idle, bare},
        {"flat, hovered", bbsFlat, hovered, raisedFlat},
        {"flat, pressed", bbsFlat, pressed, sunkenFlat},
        {"flat, released", bbsFlat, released, raisedFlat},
        {"flat, dragged out while down", bbsFlat, draggedOut, raisedFlat},
        {"flat, dragged back in", bbsFlat, draggedBackIn, sunkenFlat},
        {"flat, disabled", bbsFlat, hoveredWhileDisabled, bare},
        {"no border, hovered", bbsBorderNone, hovered, bare},
        {"no border, pressed", bbsBorderNone, pressed, bare},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonPage buttonPage;
        buttonPage.button().ButtonStyle = c.style;
        c.steps(buttonPage);
        const QImage shot = buttonPage.shot();
        for (const Probe& probe : c.probes)
            EXPECT_EQ(colourName(shot, probe.at), probe.colour.name())
                << "at " << probe.at.x() << ", " << probe.at.y();
    }
}

TEST(ImageButtonLook, PictureFollowsState)
{
    // A missing picture falls back to a less specific one: pressed without its own picture shows
    // the mouse-over one, and with neither of them the normal one. Dragged out, the button shows
    // the normal picture although it is still down.
    const std::vector<PictureCase> cases{
        {"idle", true, true, idle, normalColour},
        {"hovered", true, true, hovered, overColour},
        {"pressed", true, true, pressed, downColour},
        {"released", true, true, released, overColour},
        {"dragged out while pressed", true, true, draggedOut, normalColour},
        {"dragged back in", true, true, draggedBackIn, downColour},
        {"disabled under the mouse", true, true, hoveredWhileDisabled, normalColour},
        {"only a normal picture, hovered", false, false, hovered, normalColour},
        {"only a normal picture, pressed", false, false, pressed, normalColour},
        {"no pressed picture, pressed", true, false, pressed, overColour},
        {"no mouse-over picture, hovered", false, true, hovered, normalColour},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonPage buttonPage;
        TMImageButton& button = buttonPage.button();
        button.ButtonStyle = bbsBorderNone;
        button.ImageNormal = solidPicture(QSize(8, 8), normalColour);
        if (c.withOver)
            button.ImageOver = solidPicture(QSize(8, 8), overColour);
        if (c.withDown)
            button.ImageDown = solidPicture(QSize(8, 8), downColour);
        c.steps(buttonPage);
        // Stretched over the whole button.
        const QImage shot = buttonPage.shot();
        // Opposite corners can both have the colour only if the 8 × 8 picture was stretched to the
        // full 100 × 40.
        EXPECT_EQ(shot.pixel(0, 0), c.shown);
        EXPECT_EQ(shot.pixel(99, 39), c.shown);
    }
}

TEST(ImageButtonLook, BitmapsShowThePageThroughTheirKeyColourWithoutAFace)
{
    struct KeyCase {
        const char* name;
        int style;
        QColor atKeyPixel;
    };
    const QColor keyColour(255, 255, 255);
    const std::vector<KeyCase> cases{
        {"default: drawn on the face as it is", bbsDefault, keyColour},
        {"flat", bbsFlat, page},
        {"no border", bbsBorderNone, page},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonPage buttonPage;
        TMImageButton& button = buttonPage.button();
        button.ButtonStyle = c.style;
        button.ButtonLayout = bbsImageLeft;
        button.Margin = 4;
        button.ImageNormal = keyedBitmap(QSize(32, 32), qRgb(255, 0, 0), {QPoint(5, 5)});
        const QImage shot = buttonPage.shot();
        // The picture starts at 4, 4, so its key pixel 5, 5 appears at 9, 9.
        EXPECT_EQ(colourName(shot, {9, 9}), c.atKeyPixel.name());
        // This is the picture's bottom left pixel, 0, 31, moved by 4 each way. It has the key
        // colour too.
        EXPECT_EQ(colourName(shot, {4, 35}), c.atKeyPixel.name());
        // A neighbour of the key pixel keeps its red, so only the key colour is let through and
        // not the area around it.
        EXPECT_EQ(shot.pixel(10, 10), qRgb(255, 0, 0));
    }
}

TEST(ImageButtonLook, OtherPicturesKeepTheirColoursWithoutAFace)
{
    TButtonPage buttonPage;
    TMImageButton& button = buttonPage.button();
    button.ButtonStyle = bbsFlat;
    button.ButtonLayout = bbsImageLeft;
    button.Margin = 4;
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    // A white bottom left pixel would show the page in the keyed bitmaps above; in a picture made
    // from a plain image it has to stay white.
    image.setPixel(0, 31, qRgb(255, 255, 255));
    button.ImageNormal = TPicture::fromImage(image);
    EXPECT_EQ(buttonPage.shot().pixel(4, 35), qRgb(255, 255, 255));
}

TEST(ImageButtonLook, CaptionColourFollowsTheMouseAndTurnsGreyWhenDisabled)
{
    struct InkCase {
        const char* name;
        TSteps steps;
        TColor ink;
    };
    // The disabled row also has the mouse over the button, so grey must win over the lime of the
    // hovered font.
    const std::vector<InkCase> cases{
        {"outside", idle, clRed},
        {"hovered", hovered, clLime},
        {"pressed", pressed, clYellow},
        {"left again",
         [](TButtonPage& p) {
             p.hover();
             p.leave();
         },
         clRed},
        {"disabled", hoveredWhileDisabled, clGrayText},
    };
    for (const InkCase& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonPage buttonPage;
        TMImageButton& button = buttonPage.button();
        button.ButtonStyle = bbsBorderNone;
        button.Caption = QStringLiteral("HIM");
        button.FontOut = captionFont(clRed, -20);
        // The three fonts share size and weight and differ in colour alone, so the ink tells which
        // one was used.
        button.FontIn = captionFont(clLime, -20);
        button.FontDown = captionFont(clYellow, -20);
        // Bold stems at this size are thick enough to contain pixels with hardly any blending,
        // which strongestInk relies on.
        for (TFont* font : {&button.FontOut, &button.FontIn, &button.FontDown})
            font->Style = fsBold;
        button.Font = button.FontOut;
        button.Loaded();
        c.steps(buttonPage);
        expectCloseTo(strongestInk(buttonPage.shot()), toQColor(c.ink));
    }
}
