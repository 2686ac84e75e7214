// Media objects asked for before it is known whether media plays here.
#include "services/clip_player.h"
#include "services/media_awaited_backend.h"
#include "services/media_backend.h"
#include "services/media_device.h"
#include "services/media_panel_player.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each real object it makes writes what it is asked into one shared log,
// "device 1 open song.wav", "panel 1 play", ...; the panels accept every
// file and answer whether it plays when the test says so.
class RecordingBackend : public TMediaBackend {
public:
    // Numbers start at 1 and rise with each object made, so the log also tells whether a call
    // reached an earlier object or a new one.
    std::unique_ptr<TMediaDevice> createDevice() override
    {
        return std::make_unique<Device>(log, QStringLiteral("device %1").arg(++m_devices));
    }
    std::unique_ptr<TMediaPanelPlayer> createPanelPlayer() override
    {
        // A panel gets the whole backend, because it stores its answer there besides logging. The
        // objects keep references into the backend, which therefore has to outlive them.
        return std::make_unique<Panel>(*this, QStringLiteral("panel %1").arg(++m_panels));
    }
    std::unique_ptr<TClipPlayer> createClipPlayer() override
    {
        return std::make_unique<Clip>(log, QStringLiteral("clip %1").arg(++m_clips));
    }
    void playSoundEffect(const QString& path) override { log.append("sound " + path); }

    QStringList log;
    // Holds the callback of the latest open() only. A later open on any panel replaces it.
    TMediaPanelPlayer::OpenResult panelAnswer;

private:
    class Device : public TMediaDevice {
    public:
        Device(QStringList& log, QString name)
            : m_log(log)
            , m_name(std::move(name))
        {
        }
        // Not logged: the name shows up only once open() uses it, which lets a test tell the open
        // file from the one named for later.
        void setFileName(const QString& filePath) override { m_fileName = filePath; }
        bool open() override
        {
            // Leaves out the folder, which is a temporary one with a different path in each run.
            m_log.append(m_name + " open " + QFileInfo(m_fileName).fileName());
            return true;
        }
        void play() override { m_log.append(m_name + " play"); }
        void pause() override { m_log.append(m_name + " pause"); }
        void stop() override { m_log.append(m_name + " stop"); }
        void close() override { m_log.append(m_name + " close"); }
        bool isPlaying() const override { return false; }

    private:
        QStringList& m_log;
        QString m_name;
        QString m_fileName;
    };

    class Panel : public TMediaPanelPlayer {
    public:
        Panel(RecordingBackend& backend, QString name)
            : m_backend(backend)
            , m_name(std::move(name))
        {
        }
        void setFrameReceiver(std::function<void(const QImage&)> receiver) override
        {
            m_backend.log.append(m_name + " frames");
            // Hands over a picture at once, so a test can see that the receiver really arrived.
            // Its pixels are not set, and only the fact that it is not null matters.
            receiver(QImage(2, 2, QImage::Format_RGB32));
        }
        bool open(const QString& filePath, OpenResult whenKnown) override
        {
            m_backend.log.append(m_name + " open " + QFileInfo(filePath).fileName());
            // Stored instead of called, so the test decides when the answer comes and what it is.
            m_backend.panelAnswer = std::move(whenKnown);
            return true;
        }
        void close() override { m_backend.log.append(m_name + " close"); }
        bool isOpen() const override { return true; }
        void play() override { m_backend.log.append(m_name + " play"); }
        void pauseOrResume() override { m_backend.log.append(m_name + " pauseOrResume"); }
        void pause() override { m_backend.log.append(m_name + " pause"); }
        void stop() override { m_backend.log.append(m_name + " stop"); }
        State state() const override { return State::Stopped; }
        qint64 length() const override { return 0; }
        qint64 position() const override { return 0; }
        void setPosition(qint64 position) override
        {
            m_backend.log.append(m_name + " position " + QString::number(position));
        }

    private:
        RecordingBackend& m_backend;
        QString m_name;
    };

    class Clip : public TClipPlayer {
    public:
        Clip(QStringList& log, QString name)
            : m_log(log)
            , m_name(std::move(name))
        {
        }
        void setFrameReceiver(std::function<void(const QImage&)>) override
        {
            m_log.append(m_name + " frames");
        }
        void setFailureReceiver(std::function<void()>) override
        {
            m_log.append(m_name + " failures");
        }
        // Repetitions and range are logged as received, which shows whether they came through a
        // handover unchanged.
        void play(const QString& filePath, int repetitions, TClipRange range) override
        {
            m_log.append(QStringLiteral("%1 play %2 x%3 frames %4-%5")
                             .arg(m_name, QFileInfo(filePath).fileName())
                             .arg(repetitions)
                             .arg(range.firstFrame)
                             .arg(range.lastFrame));
        }
        void stop() override { m_log.append(m_name + " stop"); }
        bool isPlaying() const override { return false; }

    private:
        QStringList& m_log;
        QString m_name;
    };

    int m_devices = 0;
    int m_panels = 0;
    int m_clips = 0;
};

// GoogleTest makes a new fixture object for each test, so the counter, the open choice and the log
// start afresh each time.
class AwaitedMediaBackend : public ::testing::Test {
protected:
    AwaitedMediaBackend()
    {
        // The files are empty, as only their existence matters. Other names used in the tests,
        // such as "gone.wav" and "next.wav", are deliberately not created.
        for (const char* name : {"song.wav", "film.avi"}) {
            QFile file(m_folder.filePath(name));
            file.open(QIODevice::WriteOnly);
        }
    }

    QString file(const char* name) const { return m_folder.filePath(name); }

    int choosings = 0;
    // Only counts the request and chooses nothing, so the choice stays open until a test calls
    // choose() itself.
    TAwaitedMediaBackend backend{[this] { ++choosings; }};
    RecordingBackend recording;

private:
    QTemporaryDir m_folder;
};

TEST_F(AwaitedMediaBackend, StandInsAnswerAsTheRealObjectsWouldWhileTheChoiceIsOpen)
{
    const std::unique_ptr<TMediaDevice> device = backend.createDevice();
    device->setFileName(file("gone.wav"));
    EXPECT_FALSE(device->open()) << "a missing file is refused at once";
    device->setFileName(file("song.wav"));
    ASSERT_TRUE(device->open());
    EXPECT_FALSE(device->isPlaying());
    device->play();
    EXPECT_TRUE(device->isPlaying());
    device->pause();
    EXPECT_FALSE(device->isPlaying());
    device->pause();
    EXPECT_TRUE(device->isPlaying()) << "a second pause resumes";
    device->stop();
    EXPECT_FALSE(device->isPlaying());

    const std::unique_ptr<TMediaPanelPlayer> panel = backend.createPanelPlayer();
    // The refusal comes as the return value alone. The callback fails the test if it is called as
    // well.
    EXPECT_FALSE(panel->open(file("gone.avi"), [](bool) { ADD_FAILURE() << "refused at once"; }));
    EXPECT_FALSE(panel->isOpen());
    // Without an open file play() has no effect, and the state stays Closed.
    panel->play();
    EXPECT_EQ(panel->state(), TMediaPanelPlayer::State::Closed);
    // Opening succeeds although nobody knows yet whether the film plays. That answer is still owed
    // to the callback.
    ASSERT_TRUE(panel->open(file("film.avi"), [](bool) {}));
    EXPECT_EQ(panel->state(), TMediaPanelPlayer::State::Stopped);
    panel->play();
    panel->pauseOrResume();
    EXPECT_EQ(panel->state(), TMediaPanelPlayer::State::Paused);
    panel->pauseOrResume();
    EXPECT_EQ(panel->state(), TMediaPanelPlayer::State::Playing);
    panel->setPosition(1500);
    EXPECT_EQ(panel->position(), 1500);
    panel->close();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(panel->position(), 0);

    const std::unique_ptr<TClipPlayer> clip = backend.createClipPlayer();
    clip->play(file("film.avi"), 0);
    EXPECT_TRUE(clip->isPlaying());
    clip->stop();
    EXPECT_FALSE(clip->isPlaying());

    // Three objects were asked for by now, a device, a panel and a clip, yet only one choice was
    // started.
    EXPECT_EQ(choosings, 1) << "the choice starts once, on the first request";
    EXPECT_FALSE(backend.isChosen());
}

TEST_F(AwaitedMediaBackend, TheChosenBackendTakesOverWhereTheStandInsAre)
{
    const std::unique_ptr<TMediaDevice> device = backend.createDevice();
    device->setFileName(file("song.wav"));
    device->open();
    device->play();
    // Names another file while the first is still open and playing. The handover must open
    // "song.wav", and the new name must wait for the next open().
    device->setFileName(file("next.wav"));

    const std::unique_ptr<TMediaPanelPlayer> panel = backend.createPanelPlayer();
    QImage framePassed;
    panel->setFrameReceiver([&](const QImage& frame) { framePassed = frame; });
    QList<bool> answers;
    panel->open(file("film.avi"), [&](bool playable) { answers.append(playable); });
    // The position is set before play() and must also reach the real panel before it plays.
    panel->setPosition(700);
    panel->play();
    // The real panel can be paused only once it plays, so the log below expects both calls in this
    // order.
    panel->pause();

    const std::unique_ptr<TClipPlayer> clip = backend.createClipPlayer();
    clip->setFrameReceiver([](const QImage&) {});
    clip->setFailureReceiver([] {});
    clip->play(file("film.avi"), 3, TClipRange{2, 5});
    std::unique_ptr<TClipPlayer> dropped = backend.createClipPlayer();
    dropped->play(file("film.avi"), 1);
    dropped.reset();

    // Of the sounds asked for while waiting only the latest is played, so this one never reaches
    // the log.
    backend.playSoundEffect(":/sounds/SOUND1.wav");
    backend.playSoundEffect(":/sounds/SOUND2.wav");
    EXPECT_TRUE(recording.log.isEmpty());

    backend.choose(recording);
    EXPECT_TRUE(backend.isChosen());
    EXPECT_EQ(recording.log, (QStringList{
                                 "device 1 open song.wav",
                                 "device 1 play",
                                 "panel 1 frames",
                                 "panel 1 open film.avi",
                                 "panel 1 position 700",
                                 "panel 1 play",
                                 "panel 1 pause",
                                 "clip 1 frames",
                                 "clip 1 failures",
                                 "clip 1 play film.avi x3 frames 2-5",
                                 "sound :/sounds/SOUND2.wav",
                             }));
    EXPECT_FALSE(framePassed.isNull()) << "the frames reach the receiver given before";
    // Calling an empty std::function throws, so the test stops here if the panel never received a
    // callback.
    ASSERT_TRUE(recording.panelAnswer);
    recording.panelAnswer(true);
    EXPECT_EQ(answers, QList<bool>{true});

    // From now on everything goes straight to the chosen backend.
    recording.log.clear();
    // The object that the test has held all along now forwards to "device 1", and the name set
    // during the wait takes effect.
    device->open();
    panel->stop();
    // This device is asked for after the choice, so it is made directly by the chosen backend and
    // gets the number 2. It is gone again at the end of the statement.
    backend.createDevice()->play();
    backend.playSoundEffect(":/sounds/SOUND3.wav");
    EXPECT_EQ(recording.log, (QStringList{"device 1 open next.wav", "panel 1 stop", "device 2 play",
                                          "sound :/sounds/SOUND3.wav"}));
    EXPECT_EQ(choosings, 1);
}

// Brings a device, a panel and a clip into the playing state first, so that each check after the
// choice shows a change.
TEST_F(AwaitedMediaBackend, WhereMediaCannotPlayNothingPlaysAndPanelsHearSo)
{
    const std::unique_ptr<TMediaDevice> device = backend.createDevice();
    device->setFileName(file("song.wav"));
    device->open();
    device->play();
    const std::unique_ptr<TMediaPanelPlayer> panel = backend.createPanelPlayer();
    QList<bool> answers;
    panel->open(file("film.avi"), [&](bool playable) { answers.append(playable); });
    panel->play();
    const std::unique_ptr<TClipPlayer> clip = backend.createClipPlayer();
    int clipFailures = 0;
    clip->setFailureReceiver([&] { ++clipFailures; });
    clip->play(file("film.avi"), 0);
    backend.playSoundEffect(":/sounds/SOUND1.wav");

    // The owed answers are given during this call. The checks follow at once, without an event
    // loop in between.
    backend.choose(silentMediaBackend());
    EXPECT_FALSE(device->isPlaying());
    // The list holds exactly one entry, so a repeated answer would fail as well.
    EXPECT_EQ(answers, QList<bool>{false}) << "the answer owed for the open file";
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(panel->state(), TMediaPanelPlayer::State::Closed);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clipFailures, 1) << "the clip hears that it cannot play";

    const std::unique_ptr<TMediaDevice> later = backend.createDevice();
    later->setFileName(file("song.wav"));
    // The file exists, so the refusal can only mean that nothing plays here.
    EXPECT_FALSE(later->open());
}

TEST_F(AwaitedMediaBackend, AClosedPanelOwesNoAnswer)
{
    const std::unique_ptr<TMediaPanelPlayer> panel = backend.createPanelPlayer();
    // Neither callback may run: the second open() takes the place of the first, and close() then
    // drops the second, before any choice is made.
    panel->open(file("film.avi"), [](bool) { ADD_FAILURE() << "closing drops the answer"; });
    panel->open(file("song.wav"), [](bool) { ADD_FAILURE() << "closing drops the answer"; });
    panel->close();
    backend.choose(silentMediaBackend());
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(AwaitedMediaBackend, AChoiceMadeAtOnceHandsOutRealObjects)
{
    // The lambda refers to the variable that is being constructed. That works because it runs only
    // at the first request, when the object is complete.
    TAwaitedMediaBackend atOnce([&] { atOnce.choose(recording); });
    atOnce.createClipPlayer()->play(file("film.avi"), 1);
    // No range was passed, and 1-0 is how the default one prints. A single entry shows that the
    // clip was played once and not replayed by a handover.
    EXPECT_EQ(recording.log, QStringList{"clip 1 play film.avi x1 frames 1-0"});
}

} // namespace
