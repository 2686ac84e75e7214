/*
 * Checks the component that carries the hint settings and hands them to the application-wide hint
 * object. Constructed in design mode it applies its pause times but creates no hint window;
 * otherwise it installs a balloon window, which goes away with the component that installed it
 * last. installCustomHint builds such a component from a label holding stored settings. The hint
 * object is a single instance shared by all tests, so each test relies on earlier components
 * having been destroyed.
 */
#include "controls/application_hints.h"
#include "controls/custom_hint.h"
#include "controls/custom_hint_label.h"
#include "controls/new_hint_window.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TApplicationHints& application()
{
    return TApplicationHints::instance();
}

// Pointers to members let one test body serve the three pause times: the component's getter and
// setter, and the application's field that the setter must reach.
struct TimeCase {
    const char* name;
    int (TCustomhint::*get)() const;
    void (TCustomhint::*set)(int);
    int TApplicationHints::*applied;
    int initial;
};

void PrintTo(const TimeCase& c, std::ostream* os)
{
    *os << c.name;
}

class HintTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(HintTime, GoesToTheApplicationOnlyWhenItChanges)
{
    const TimeCase& c = GetParam();
    // Design mode: no window is created, yet constructing the component must already leave its
    // initial time in the application.
    TCustomhint hint(nullptr, true);
    EXPECT_EQ((hint.*c.get)(), c.initial);
    EXPECT_EQ(application().*c.applied, c.initial);

    // A marker that differs from the initial value. Setting the component to the time it already
    // has must leave the 42 alone; an unconditional write would replace it.
    application().*c.applied = 42;
    (hint.*c.set)(c.initial);
    EXPECT_EQ(application().*c.applied, 42);

    (hint.*c.set)(300);
    EXPECT_EQ((hint.*c.get)(), 300);
    EXPECT_EQ(application().*c.applied, 300);
}

INSTANTIATE_TEST_SUITE_P(Times, HintTime,
                         ::testing::Values(TimeCase{"Pause", &TCustomhint::HintPauseTime,
                                                    &TCustomhint::setHintPauseTime,
                                                    &TApplicationHints::HintPause, 600},
                                           TimeCase{"HidePause", &TCustomhint::HintHidePauseTime,
                                                    &TCustomhint::setHintHidePauseTime,
                                                    &TApplicationHints::HintHidePause, 1000},
                                           TimeCase{"ShortPause", &TCustomhint::HintShortPauseTime,
                                                    &TCustomhint::setHintShortPauseTime,
                                                    &TApplicationHints::HintShortPause, 100}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST(CustomHintDefaults, AreTheBalloonOfANewProject)
{
    const TCustomhint hint(nullptr, true);
    EXPECT_EQ(hint.HintDirection, hdUpRight);
    EXPECT_EQ(hint.HintColor, clYellow);
    EXPECT_EQ(hint.HintBorderColor, clRed);
    EXPECT_EQ(hint.HintShadowColor, clPurple);
    // Compared exactly, so the runs of spaces inside the name count.
    EXPECT_EQ(hint.HintFont().Name, QStringLiteral("MS   Sans   Serif"));
    EXPECT_EQ(hint.HintFont().Size(), 12);
    EXPECT_EQ(hint.HintFont().Color, clBlue);
    EXPECT_EQ(hint.HintFont().Style, fsBold | fsItalic);
    // The label and the component each have their own default font, and the two must stay equal.
    EXPECT_EQ(TCustomHintLabel().HintFont, hint.HintFont());
}

TEST(CustomHintInstalling, DesignModeKeepsThePlatformsToolTips)
{
    TCustomhint hint(nullptr, true);
    hint.Loaded();
    // Outside design mode setting a font makes the hint window; here neither this nor Loaded() may
    // do so.
    hint.setHintFont(TFont());
    EXPECT_EQ(application().hintWindow(), nullptr);
}

TEST(CustomHintInstalling, OutsideDesignModeTheBalloonBecomesTheHintWindow)
{
    TCustomhint hint(nullptr);
    auto* window = dynamic_cast<TNewHint*>(application().hintWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(application().ShowHint());
    EXPECT_EQ(window->CanvasFont(), hint.HintFont());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The balloon paints its own shadow, so the system's must stay off. Showing without activation
    // leaves the keyboard focus where the user is typing.
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST(CustomHintInstalling, ANewFontMakesTheWindowAnewWithIt)
{
    TCustomhint hint(nullptr);
    TFont font;
    font.Name = QStringLiteral("Courier New");
    font.setSize(20);
    hint.setHintFont(font);
    ASSERT_NE(application().hintWindow(), nullptr);
    // Setting the font on the component must be enough for the window in use to have it; no
    // further call is made.
    EXPECT_EQ(application().hintWindow()->CanvasFont(), font);
    EXPECT_EQ(hint.HintFont(), font);
}

TEST(CustomHintInstalling, OnlyTheInstallingComponentTakesTheWindowAway)
{
    // Held by pointer so that it can be destroyed while the second component is alive. By then the
    // second has installed its own window, which the first must leave in place; the window goes
    // when the second leaves its scope.
    auto first = std::make_unique<TCustomhint>(nullptr);
    {
        TCustomhint second(nullptr);
        first.reset();
        EXPECT_NE(application().hintWindow(), nullptr);
    }
    EXPECT_EQ(application().hintWindow(), nullptr);
}

TEST(CustomHintDirection, TheHostMayChooseItPerControl)
{
    TCustomhint hint(nullptr, true);
    hint.HintDirection = hdUpLeft;
    QWidget ordinary;
    QWidget special;
    EXPECT_EQ(hint.directionFor(&special), hdUpLeft);
    // The direction arrives by reference, already holding the component's own choice. A handler
    // that leaves it alone, as for the ordinary control, therefore keeps up left.
    hint.OnSelectHintDirection = [&special](QWidget* control, THintDirection& direction) {
        if (control == &special)
            direction = hdDownLeft;
    };
    EXPECT_EQ(hint.directionFor(&special), hdDownLeft);
    EXPECT_EQ(hint.directionFor(&ordinary), hdUpLeft);
    // The handler's answer holds for that one call and is not written back to the component.
    EXPECT_EQ(hint.HintDirection, hdUpLeft);
}

TEST(InstallCustomHint, ADisabledLabelKeepsThePlatformsToolTips)
{
    QWidget mainWindow;
    TCustomHintLabel settings;
    settings.setEnabled(false);
    EXPECT_EQ(installCustomHint(settings, mainWindow), nullptr);
    EXPECT_EQ(application().hintWindow(), nullptr);
}

TEST(InstallCustomHint, AnEnabledLabelInstallsItsSettingsOnTheMainWindow)
{
    QWidget mainWindow;
    TCustomHintLabel settings;
    // Every value set here differs from the component's defaults, such as 250 against 600 for the
    // pause, so a setting that was not carried over shows up below.
    settings.HintDirection = hdDownLeft;
    settings.HintColor = clAqua;
    settings.HintBorderColor = clNavy;
    settings.HintShadowColor = clGray;
    settings.HintFont.Name = QStringLiteral("Arial");
    settings.HintPauseTime = 250;
    settings.HintHidePauseTime = 4000;
    settings.HintShortPauseTime = 20;

    TCustomhint* hint = installCustomHint(settings, mainWindow);
    ASSERT_NE(hint, nullptr);
    // The main window owns the component and deletes it at the end of the test, which also takes
    // the hint window away again.
    EXPECT_EQ(hint->parent(), &mainWindow);
    EXPECT_EQ(hint->HintDirection, hdDownLeft);
    EXPECT_EQ(hint->HintColor, clAqua);
    EXPECT_EQ(hint->HintBorderColor, clNavy);
    EXPECT_EQ(hint->HintShadowColor, clGray);
    EXPECT_EQ(hint->HintFont(), settings.HintFont);
    EXPECT_EQ(application().HintPause, 250);
    EXPECT_EQ(application().HintHidePause, 4000);
    EXPECT_EQ(application().HintShortPause, 20);
    ASSERT_NE(application().hintWindow(), nullptr);
    EXPECT_EQ(application().hintWindow()->CanvasFont(), settings.HintFont);
}

TEST(InstallCustomHint, AnUnknownStoredDirectionFallsBackToUpRight)
{
    QWidget mainWindow;
    TCustomHintLabel settings;
    // The label keeps the direction as a plain number, so a stored value can lie outside the known
    // directions. It has to be replaced on the way into the component.
    settings.HintDirection = 9;
    TCustomhint* hint = installCustomHint(settings, mainWindow);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->HintDirection, hdUpRight);
}

} // namespace
