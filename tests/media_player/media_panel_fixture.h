#pragma once

#include "controls/my_media_player.h"
#include "media_files.h"
#include "services/media_panel_player.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// Waits, while events go on, until `condition` holds; false when it does
// not within a generous time. (A failing QTRY_ check returns without telling
// GoogleTest, so the tests assert on this instead.)
template <class Condition> bool eventually(Condition condition)
{
    return QTest::qWaitFor(condition, 10000);
}

// A shown page with a media player panel on it, and the media files to give
// the panel. Tests are skipped when the files cannot be made.
class MediaPanelTest : public ::testing::Test {
protected:
    using State = TMediaPanelPlayer::State;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // A new panel in place of the last one.
    TMyMediaPlayer& freshPanel();
    // Stores `fileName` the way projects do ("\" + name), prepares and
    // opens as its page shows and waits until the device has read the file.
    void prepare(TMyMediaPlayer& panel, const QString& fileName, bool autoPlay);
    // Where the media file `fileName` is on disc.
    static QString mediaPath(const QString& fileName);
    // Waits until the panel plays at `position` milliseconds or later.
    static bool waitUntilPlayingPast(const TMyMediaPlayer& panel, qint64 position);

    QWidget m_page;

private:
    static std::unique_ptr<TMediaFiles> s_files;
    TMyMediaPlayer* m_panel = nullptr;
};
