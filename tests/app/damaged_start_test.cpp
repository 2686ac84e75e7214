// The player started on each damaged copy of a small project: what the
// visitor is told, and what still shows.
#include "app/startup.h"

#include "fixtures/damaged/damaged_copies.h"
#include "player/auto_run_form.h"
#include "player/player_session.h"
#include "support/recording_message_service.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using damaged::TReach;

class DamagedStart : public ::testing::TestWithParam<damaged::TCase> {};

TEST_P(DamagedStart, TellsTheVisitorWhatCannotBeShown)
{
    const damaged::TCase& damagedCase = GetParam();
    QTemporaryDir disc;
    damaged::layOutDamaged(damagedCase, disc.path());
    TRecordingMessageService messages;
    const auto app = startUp(disc.filePath("autorun"), {});
    app->showWindows();

    if (damagedCase.reach == TReach::Project) {
        // Told once, instead of an empty window, and the run is over.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text.toStdString(), damagedCase.message.toStdString());
        EXPECT_EQ(messages.shown[0].caption.toStdString(), damagedCase.title.toStdString());
        EXPECT_EQ(messages.shown[0].buttons, TMessageButtons::Ok);
        EXPECT_FALSE(app->pageWindow->isVisible());
        EXPECT_TRUE(app->hasEnded());
        return;
    }
    ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(app->pageWindow->isVisible());
    EXPECT_EQ(app->pageWindow->windowTitle(), "Damage Tour");
    TAutoRunForm* help = app->playerSession->pageWindowByTab("SubPage0");
    if (damagedCase.reach == TReach::SubPage) {
        // The page is refused when it is first needed; the main page stays.
        EXPECT_EQ(help, nullptr);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text.toStdString(), damagedCase.message.toStdString());
        EXPECT_FALSE(app->hasEnded());
    } else {
        // A page without its object file shows without objects.
        ASSERT_TRUE(help);
        const bool mainMissing = QLatin1String(damagedCase.file) == QLatin1String("MainPage");
        EXPECT_EQ(app->pageWindow->pageObjects().isEmpty(), mainMissing);
        EXPECT_EQ(help->pageObjects().isEmpty(), !mainMissing);
        EXPECT_TRUE(messages.shown.empty());
    }
    app->pageWindow->close();
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStart, ::testing::ValuesIn(damaged::cases()),
                         [](const auto& testInfo) { return damaged::caseName(testInfo.param); });

} // namespace
