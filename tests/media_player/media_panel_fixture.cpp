/*
 * Makes the media files once for the suite and skips each test when they could not be made. The
 * usual order in a test is freshPanel(), then prepare(), then waitUntilPlayingPast() where
 * playback matters.
 */
#include "media_panel_fixture.h"

#include <QSignalSpy>

std::unique_ptr<TMediaFiles> MediaPanelTest::s_files;

void MediaPanelTest::SetUpTestSuite()
{
    s_files = std::make_unique<TMediaFiles>();
}

void MediaPanelTest::TearDownTestSuite()
{
    s_files.reset();
}

void MediaPanelTest::SetUp()
{
    if (!s_files->failure().isEmpty())
        GTEST_SKIP() << s_files->failure().toStdString();
    m_page.resize(400, 300);
    m_page.show();
}

TMyMediaPlayer& MediaPanelTest::freshPanel()
{
    // Deleting a null pointer does nothing, so the first call needs no check. References from
    // earlier calls are invalid after this.
    delete m_panel;
    m_panel = new TMyMediaPlayer(&m_page);
    m_panel->move(10, 10);
    m_panel->show();
    return *m_panel;
}

void MediaPanelTest::prepare(TMyMediaPlayer& panel, const QString& fileName, bool autoPlay)
{
    panel.Files = QStringLiteral("\\") + fileName;
    panel.AutoPlay = autoPlay;
    panel.Loaded();
    // The spy records only signals sent after its construction, so it has to stand before
    // openForPage().
    QSignalSpy opened(&panel, &TMyMediaPlayer::opened);
    panel.prepareForPage(s_files->folder());
    panel.openForPage();
    if (panel.mediaPlayer().isOpen()) {
        EXPECT_TRUE(opened.wait(10000)) << "the device never said whether it can play the file";
    }
}

QString MediaPanelTest::mediaPath(const QString& fileName)
{
    return s_files->folder() + QStringLiteral("/") + fileName;
}

bool MediaPanelTest::waitUntilPlayingPast(const TMyMediaPlayer& panel, qint64 position)
{
    return eventually([&] {
        return panel.mediaPlayer().state() == State::Playing &&
               panel.mediaPlayer().position() >= position;
    });
}
