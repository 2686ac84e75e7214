/*
 * Takes the devices that createMediaDevice() returns through opening, playing, pausing, stopping
 * and closing, then does the same with the recording devices that can stand in for them. The
 * sounds are wave files built on the spot in a temporary folder. A real device may start, pause or
 * end with a delay, so those checks wait in becomes(), while recording devices are checked right
 * after each call. A TRecordingMediaDevices object decides what createMediaDevice() returns for as
 * long as it lives, so it has to exist before the devices do.
 */
#include "services/media_device.h"

#include "support/recording_media_device.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <functional>
#include <numbers>
#include <typeinfo>

#include <gtest/gtest.h>

namespace {

// Writes a 22050 Hz mono 16-bit wave file holding a 440 Hz tone.
void writeTone(const QString& path, double seconds)
{
    constexpr quint32 rate = 22050;
    // Five seconds give 5 * 22050 = 110250 samples, which at two bytes each make 220500 bytes.
    const auto count = quint32(seconds * rate);
    QByteArray samples(qsizetype(count) * 2, Qt::Uninitialized);
    for (quint32 index = 0; index < count; ++index) {
        // The product starts with a double, so neither the multiplication nor the division is done
        // in integers. The peak of 8000 stays well inside the 16-bit range.
        const double phase = 2 * std::numbers::pi * 440 * index / rate;
        qToLittleEndian(qint16(std::lround(8000 * std::sin(phase))), samples.data() + index * 2);
    }
    // The header is filled in by offset. Each replace() below puts in as many bytes as it takes
    // out, so the array stays 44 bytes long and `at` stays valid.
    QByteArray header(44, '\0');
    char* at = header.data();
    const auto put32 = [&](int offset, quint32 value) { qToLittleEndian(value, at + offset); };
    const auto put16 = [&](int offset, quint16 value) { qToLittleEndian(value, at + offset); };
    header.replace(0, 4, "RIFF");
    // This size leaves out the first 8 bytes of the file: 44 - 8 = 36 bytes of header plus the
    // samples, or 220536 for five seconds.
    put32(4, quint32(36 + samples.size()));
    header.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 1);
    put32(24, rate);
    // Bytes per second: 22050 samples of two bytes make 44100.
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    header.replace(36, 4, "data");
    put32(40, quint32(samples.size()));

    QFile file(path);
    // A failed ASSERT leaves only this function, which has to return void for it; the calling test
    // records the failure and goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header + samples);
}

// Keeps the event loop running while it polls, returns as soon as the condition holds and gives
// false after ten seconds.
bool becomes(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 10000);
}

class MediaDevice : public ::testing::Test {
protected:
    QTemporaryDir m_folder;
    // Declared after the folder, so the device is destroyed before the folder and its files are
    // removed.
    std::unique_ptr<TMediaDevice> m_device = createMediaDevice();
};

TEST_F(MediaDevice, DoesNotOpenAMissingFile)
{
    m_device->setFileName(m_folder.filePath("missing.wav"));
    EXPECT_FALSE(m_device->open());
    m_device->play();
    EXPECT_FALSE(m_device->isPlaying());
}

TEST_F(MediaDevice, PlaysPausesResumesStopsAndCloses)
{
    const QString tone = m_folder.filePath("tone.wav");
    // The tone must outlast all the steps up to close(), or a sound that simply ended would pass
    // for a paused one.
    writeTone(tone, 5);
    m_device->setFileName(tone);
    ASSERT_TRUE(m_device->open());
    EXPECT_FALSE(m_device->isPlaying());

    m_device->play();
    EXPECT_TRUE(becomes([&] { return m_device->isPlaying(); }));
    m_device->pause();
    EXPECT_TRUE(becomes([&] { return !m_device->isPlaying(); }));
    // A second pause() resumes, so the call works as a toggle while a sound is under way.
    m_device->pause();
    EXPECT_TRUE(becomes([&] { return m_device->isPlaying(); }));
    m_device->stop();
    // stop() takes effect before it returns, so there is no waiting here.
    EXPECT_FALSE(m_device->isPlaying());
    m_device->pause(); // a stopped device stays stopped
    EXPECT_FALSE(m_device->isPlaying());

    m_device->play();
    EXPECT_TRUE(becomes([&] { return m_device->isPlaying(); }));
    m_device->close();
    EXPECT_FALSE(m_device->isPlaying());
    m_device->play(); // nothing left to play
    EXPECT_FALSE(m_device->isPlaying());
}

TEST_F(MediaDevice, StopsPlayingAtTheEndOfTheSound)
{
    const QString tone = m_folder.filePath("short.wav");
    // Long enough to be seen playing once, and short enough to end well within the wait.
    writeTone(tone, 0.3);
    m_device->setFileName(tone);
    ASSERT_TRUE(m_device->open());
    m_device->play();
    EXPECT_TRUE(becomes([&] { return m_device->isPlaying(); }));
    EXPECT_TRUE(becomes([&] { return !m_device->isPlaying(); }));
}

TEST_F(MediaDevice, StopsPlayingWhenTheFileIsNoSound)
{
    const QString noise = m_folder.filePath("noise.wav");
    QFile file(noise);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4000, 'x'));
    file.close();

    m_device->setFileName(noise);
    // The result is left unchecked: the test holds whether the file is refused here or fails
    // later.
    m_device->open();
    m_device->play();
    EXPECT_TRUE(becomes([&] { return !m_device->isPlaying(); }));
}

TEST(RecordingMediaDevices, NumberTheDevicesAndLogWhatTheyDo)
{
    QTemporaryDir folder;
    const QString sound = folder.filePath("x.wav");
    writeTone(sound, 0.1);
    const QString missing = folder.filePath("gone.wav");

    // The recorder has to come before the devices. They are numbered in order of creation, so
    // `first` logs as 1 and `second` as 2.
    TRecordingMediaDevices devices;
    const auto first = createMediaDevice();
    const auto second = createMediaDevice();

    // Each step: the device, what it does and whether it plays afterwards.
    struct Step {
        TMediaDevice* device;
        std::function<void(TMediaDevice&)> operation;
        bool playing;
    };
    // The steps build on each other, so their order matters: pause() does nothing before the first
    // play(), then pauses, then resumes.
    const std::vector<Step> steps{
        {second.get(), [&](TMediaDevice& d) { d.setFileName(missing); }, false},
        {second.get(), [](TMediaDevice& d) { EXPECT_FALSE(d.open()); }, false},
        {second.get(), [](TMediaDevice& d) { d.play(); }, false},
        {first.get(), [&](TMediaDevice& d) { d.setFileName(sound); }, false},
        {first.get(), [](TMediaDevice& d) { d.pause(); }, false},
        {first.get(), [](TMediaDevice& d) { EXPECT_TRUE(d.open()); }, false},
        {first.get(), [](TMediaDevice& d) { d.play(); }, true},
        {first.get(), [](TMediaDevice& d) { d.pause(); }, false},
        {first.get(), [](TMediaDevice& d) { d.pause(); }, true},
        {first.get(), [](TMediaDevice& d) { d.stop(); }, false},
        {first.get(), [](TMediaDevice& d) { d.play(); }, true},
        {first.get(), [](TMediaDevice& d) { d.close(); }, false},
        {first.get(), [](TMediaDevice& d) { d.play(); }, false},
    };
    for (std::size_t index = 0; index < steps.size(); ++index) {
        steps[index].operation(*steps[index].device);
        EXPECT_EQ(steps[index].device->isPlaying(), steps[index].playing) << "step " << index;
    }

    EXPECT_EQ(devices.created(), 2);
    // Setting a file name is not logged, so 13 steps leave 11 entries. Calls without effect are
    // logged too, such as the last play() after close().
    EXPECT_EQ(devices.log(),
              (QStringList{"2 open " + missing, "2 play", "1 pause", "1 open " + sound, "1 play",
                           "1 pause", "1 pause", "1 stop", "1 play", "1 close", "1 play"}));
}

TEST(RecordingMediaDevices, GiveWayToRealDevicesWhenTheyGo)
{
    // Declared outside the inner block so that it survives the recorder.
    std::unique_ptr<TMediaDevice> recorded;
    {
        TRecordingMediaDevices devices;
        recorded = createMediaDevice();
        recorded->play();
        EXPECT_EQ(devices.log(), QStringList{"1 play"});
    }
    recorded->stop(); // a device may outlive its recorder
    const std::unique_ptr<TMediaDevice> real = createMediaDevice();
    // Through a reference to a polymorphic class typeid gives the type of the object itself, so
    // the concrete device classes are compared.
    const TMediaDevice& recordedDevice = *recorded;
    const TMediaDevice& realDevice = *real;
    EXPECT_NE(typeid(realDevice), typeid(recordedDevice));
}

} // namespace
