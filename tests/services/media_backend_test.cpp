// Which media backend sounds, devices, panels and clips come from.
#include "services/clip_player.h"
#include "services/media_backend.h"
#include "services/media_device.h"
#include "services/media_panel_player.h"
#include "services/media_plugin.h"
#include "services/media_plugin_backend.h"
#include "services/sound_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts what is asked of it and hands out the silent devices underneath.
class CountingBackend : public TMediaBackend {
public:
    // The wrapped backend is held by reference and not owned, so it must outlive this object.
    explicit CountingBackend(TMediaBackend& silent)
        : m_silent(silent)
    {
    }

    // Each create call counts first and then forwards, so a test sees how often it was asked while
    // the caller still gets a usable object.
    std::unique_ptr<TMediaDevice> createDevice() override
    {
        ++devices;
        return m_silent.createDevice();
    }
    std::unique_ptr<TMediaPanelPlayer> createPanelPlayer() override
    {
        ++panels;
        return m_silent.createPanelPlayer();
    }
    std::unique_ptr<TClipPlayer> createClipPlayer() override
    {
        ++clips;
        return m_silent.createClipPlayer();
    }
    // Only the path is kept and nothing is forwarded, so a test can compare the whole list of
    // requests in order.
    void playSoundEffect(const QString& path) override { sounds.append(path); }

    int devices = 0;
    int panels = 0;
    int clips = 0;
    QStringList sounds;

private:
    TMediaBackend& m_silent;
};

// Installs `backend` for the scope and puts the one before back.
class InstalledBackend {
public:
    // The earlier backend is read in the initialiser, before the body installs the new one. The
    // other way round the destructor would put back the new backend instead.
    explicit InstalledBackend(TMediaBackend* backend)
        : m_before(&mediaBackend())
    {
        installMediaBackend(backend);
    }
    // Scopes that nest are undone in reverse, so an inner one gives back the backend of the outer
    // one.
    ~InstalledBackend() { installMediaBackend(m_before); }
    // A second copy would put the earlier backend back a second time, perhaps in the middle of
    // another scope.
    InstalledBackend(const InstalledBackend&) = delete;
    InstalledBackend& operator=(const InstalledBackend&) = delete;

private:
    TMediaBackend* m_before;
};

TEST(MediaBackend, WithoutOneInstalledNothingOpensOrPlays)
{
    // Declared first so that it goes last: the device, panel and clip below are destroyed before
    // the earlier backend returns.
    const InstalledBackend none(nullptr);
    QTemporaryDir folder;
    const QString file = folder.filePath("sound.wav");
    // The file exists, though empty, so a refusal below does not come from a missing file.
    QFile(file).open(QIODevice::WriteOnly);

    const std::unique_ptr<TMediaDevice> device = createMediaDevice();
    device->setFileName(file);
    EXPECT_FALSE(device->open());
    device->play();
    EXPECT_FALSE(device->isPlaying());

    const std::unique_ptr<TMediaPanelPlayer> panel = mediaBackend().createPanelPlayer();
    // The refusal is told by the return value alone; the callback must not run as well.
    EXPECT_FALSE(panel->open(file, [](bool) { ADD_FAILURE() << "a refused file has no answer"; }));
    panel->play();
    EXPECT_EQ(panel->state(), TMediaPanelPlayer::State::Closed);
    EXPECT_EQ(panel->length(), 0);

    const std::unique_ptr<TClipPlayer> clip = mediaBackend().createClipPlayer();
    clip->setFrameReceiver([](const QImage&) { ADD_FAILURE() << "a silent clip has no frames"; });
    clip->play(file, 0);
    EXPECT_FALSE(clip->isPlaying());
}

TEST(MediaBackend, DevicesAndBuiltInSoundsComeFromTheInstalledOne)
{
    const InstalledBackend none(nullptr);
    // With `none` in place mediaBackend() is the silent backend, whatever was installed before. On
    // the way out `installed` goes before `counting`, so the installed pointer never outlives its
    // object.
    CountingBackend counting(mediaBackend());
    const InstalledBackend installed(&counting);

    createMediaDevice();
    createMediaDevice();
    EXPECT_EQ(counting.devices, 2);

    // The name is matched without regard to case: "sound3" becomes SOUND3.wav. The unknown name
    // leaves no entry, so three calls give two paths.
    soundService().playBuiltIn("sound3");
    soundService().playBuiltIn("NoSuchSound");
    soundService().playBuiltIn("Sound19");
    EXPECT_EQ(counting.sounds, (QStringList{":/sounds/SOUND3.wav", ":/sounds/SOUND19.wav"}));
}

TEST(MediaBackend, NullBringsTheSilentOneBack)
{
    // The plugin backend is declared before the scope that installs it, so it is uninstalled
    // before it is destroyed.
    TMediaPluginBackend plugin(mediaPluginPath(QStringLiteral(QUILL_BIN_DIR)));
    const InstalledBackend real(&plugin);
    EXPECT_EQ(&mediaBackend(), &plugin);
    installMediaBackend(nullptr);
    EXPECT_EQ(&mediaBackend(), &silentMediaBackend());
}

TEST(MediaPlugin, IsLoadedWhenFirstAskedForMediaAndThenPlays)
{
    QTemporaryDir folder;
    const QString sound = folder.filePath("tone.wav");
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/sounds/SOUND3.wav"), sound));
    TMediaPluginBackend plugin(mediaPluginPath(QStringLiteral(QUILL_BIN_DIR)));
    EXPECT_FALSE(plugin.isLoaded());

    // The device is made before the choice is settled and is used only after it, so the same
    // object has to work across that change.
    const std::unique_ptr<TMediaDevice> device = plugin.createDevice();
    EXPECT_TRUE(plugin.isLoaded());
    // Whether media plays here is found out meanwhile; this machine has all
    // it takes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return plugin.isChosen(); }, 10000));
    EXPECT_TRUE(plugin.playsMedia());
    device->setFileName(sound);
    ASSERT_TRUE(device->open());
    device->play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return device->isPlaying(); }, 10000));
}

TEST(MediaPlugin, WithoutThePluginNothingPlays)
{
    QTemporaryDir folder;
    const QString sound = folder.filePath("tone.wav");
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/sounds/SOUND3.wav"), sound));
    // The folder holds nothing but the wave file, so this path leads to no plugin.
    TMediaPluginBackend missing(mediaPluginPath(folder.path()));
    const std::unique_ptr<TMediaDevice> device = missing.createDevice();
    EXPECT_FALSE(missing.isLoaded());
    // No waiting here, unlike in the test above: a plugin that fails to load settles the choice at
    // once.
    EXPECT_TRUE(missing.isChosen());
    EXPECT_FALSE(missing.playsMedia());
    device->setFileName(sound);
    EXPECT_FALSE(device->open());
    missing.playSoundEffect(sound);
    EXPECT_FALSE(missing.isLoaded()) << "one try is enough";
}

} // namespace
