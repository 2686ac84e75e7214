/*
 * Follows the button's state, its hot flag and its current font through mouse and enabling steps,
 * and checks how the enabled flag is stored as a property. A table row lists steps that run in
 * order on a new page, followed by what the button must report at the end. The three results are
 * given separately because they do not move together: a pressed button dragged outside is still
 * down, but no longer hot and back in its outside font. Further tests cover which mouse events
 * reach the page behind the button.
 */
#include "button_page.h"

#include "objects/dfm_value.h"
#include "objects/property_table.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using TStep = std::function<void(TButtonPage&)>;

// The values index the array in fontOf, so the order here and there has to stay the same.
enum TExpectedFont { fontIn, fontOut, fontDown };

struct StateCase {
    const char* name;
    std::vector<TStep> steps;
    TButtonState state;
    bool hot;
    TExpectedFont font;
};

const TStep hover = [](TButtonPage& p) { p.hover(); };
const TStep leave = [](TButtonPage& p) { p.leave(); };
const TStep press = [](TButtonPage& p) { p.press(); };
const TStep release = [](TButtonPage& p) { p.release(); };
const TStep dragOut = [](TButtonPage& p) { p.drag({120, 20}); };
const TStep dragIn = [](TButtonPage& p) { p.drag({30, 20}); };
const TStep releaseOutside = [](TButtonPage& p) { p.release({120, 20}); };
const TStep rightPress = [](TButtonPage& p) { p.press({50, 20}, Qt::RightButton); };
const TStep rightRelease = [](TButtonPage& p) { p.release({50, 20}, Qt::RightButton); };
const TStep disable = [](TButtonPage& p) { p.button().setEnabled(false); };
const TStep enable = [](TButtonPage& p) { p.button().setEnabled(true); };

const TFont& fontOf(const TMyImageButton& button, TExpectedFont which)
{
    // Holds pointers into the button, so the returned reference is valid only as long as the
    // button lives.
    const TFont* fonts[] = {&button.FontIn, &button.FontOut, &button.FontDown};
    return *fonts[which];
}

// Three fonts that differ in every way the button could mix them up.
void giveDistinctFonts(TMyImageButton& button)
{
    // Both colour and height differ, so a wrong font shows up in the font comparison as well as in
    // the widget's pixel size.
    button.FontIn = captionFont(clGreen, -13);
    button.FontOut = captionFont(clRed, -14);
    button.FontDown = captionFont(clBlue, -15);
    button.Font = button.FontOut;
    button.Loaded();
}

} // namespace

TEST(ImageButtonState, StartsUpAndColdInTheFontForOutside)
{
    TMImageButton button;
    EXPECT_EQ(button.State(), TButtonState::Up);
    EXPECT_FALSE(button.Hot());
    EXPECT_EQ(button.Font, button.FontOut);
    EXPECT_EQ(button.ButtonLayout, bbsImageStretch);
}

TEST(ImageButtonState, MouseStepsSetStateHotFlagAndFont)
{
    // The font follows the last event, not the state. After dragging out and back in the button is
    // down yet wears the font for inside, and after being disabled and enabled during a press it
    // is up yet still wears the font for down.
    const std::vector<StateCase> cases{
        {"hovered", {hover}, TButtonState::Up, true, fontIn},
        {"left again", {hover, leave}, TButtonState::Up, false, fontOut},
        {"pressed", {hover, press}, TButtonState::Down, true, fontDown},
        {"released", {hover, press, release}, TButtonState::Up, true, fontIn},
        {"dragged out while pressed", {hover, press, dragOut}, TButtonState::Down, false, fontOut},
        {"dragged out and back in",
         {hover, press, dragOut, dragIn},
         TButtonState::Down,
         true,
         fontIn},
        // The button keeps the mouse while pressed, so it sees the release
        // outside itself, and then that the mouse has left.
        {"released outside",
         {hover, press, dragOut, releaseOutside},
         TButtonState::Up,
         false,
         fontOut},
        {"right button", {hover, rightPress}, TButtonState::Up, true, fontIn},
        {"right button released",
         {hover, rightPress, rightRelease},
         TButtonState::Up,
         true,
         fontIn},
        {"disabled", {disable}, TButtonState::Disabled, false, fontOut},
        {"enabled again", {disable, enable}, TButtonState::Up, false, fontOut},
        {"enabled again while pressed",
         {hover, press, disable, enable},
         TButtonState::Up,
         true,
         fontDown},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonPage page;
        TMImageButton& button = page.button();
        giveDistinctFonts(button);
        for (const TStep& step : c.steps)
            step(page);
        EXPECT_EQ(button.State(), c.state);
        EXPECT_EQ(button.Hot(), c.hot);
        EXPECT_EQ(button.Font, fontOf(button, c.font));
        // A negative Height is a size in pixels: -13 must give the widget's own font a pixel size
        // of 13. This shows that the change reached Qt and not just the Font field.
        EXPECT_EQ(button.font().pixelSize(), -fontOf(button, c.font).Height);
    }
}

// Counts the presses and releases that reach the watched widget.
class TMouseButtonCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The second press of a double click has an event type of its own and is not counted.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonRelease)
            ++count;
        // Returning false passes the event on, so watching does not change what the page does.
        return false;
    }
};

TEST(ImageButtonState, ClicksOnTheButtonDoNotReachThePage)
{
    TButtonPage page;
    // Declared after the page, it is destroyed first, and Qt drops a filter object that is gone.
    TMouseButtonCounter pageEvents;
    page.pageWidget().installEventFilter(&pageEvents);
    for (Qt::MouseButton which : {Qt::LeftButton, Qt::RightButton}) {
        page.hover();
        page.press({50, 20}, which);
        page.release({50, 20}, which);
    }
    // Qt hands a mouse event that a child ignores to its parent, so a button that left one
    // unaccepted would raise this count.
    EXPECT_EQ(pageEvents.count, 0);
    // The page does see its own clicks.
    QTest::mouseClick(page.pageWidget().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      TButtonPage::outside);
    // One press and one release. Without this the zero above could also mean that the filter sees
    // nothing at all.
    EXPECT_EQ(pageEvents.count, 2);
}

TEST(ImageButtonState, StoredEnabledFlagActsOnTheButton)
{
    TMImageButton button;
    TMyImageButton* target = &button;
    // Looks the flag up among the properties that would be written out; an empty result means it
    // is not listed.
    const auto stored = [&] {
        for (const TDfmProperty& property : storedProperties(imageButtonTable(), target))
            if (property.path == QLatin1String("Enabled"))
                return property.value.text;
        return QString();
    };
    // An enabled button is the default and leaves no entry.
    EXPECT_EQ(stored(), QString());

    assignProperty(imageButtonTable(), target,
                   {"Enabled", TDfmValue::fromIdentifier(QStringLiteral("False"))},
                   QStringLiteral("TMImageButton"));
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.State(), TButtonState::Disabled);
    EXPECT_EQ(stored(), QStringLiteral("False"));

    assignProperty(imageButtonTable(), target,
                   {"Enabled", TDfmValue::fromIdentifier(QStringLiteral("True"))},
                   QStringLiteral("TMImageButton"));
    EXPECT_EQ(button.State(), TButtonState::Up);
    // Going back to the default removes the entry again instead of storing True.
    EXPECT_EQ(stored(), QString());
}

TEST(ImageButtonState, EnabledFlagIsTheButtonsOwnNotItsPagesFlag)
{
    QWidget page;
    auto* button = new TMImageButton(&page);
    // Qt now reports the child as disabled too, although nobody disabled the button itself.
    // Storing what isEnabled says would write the page's flag into the button.
    page.setEnabled(false);
    const TMyImageButton* target = button;
    for (const TDfmProperty& property : storedProperties(imageButtonTable(), target))
        EXPECT_NE(property.path, QLatin1String("Enabled"));
}
