/*
 * Checks the built-in sounds from name to playback. One test maps names to resource paths, two
 * more use those paths to parse each WAV resource and load it as a sound effect, and another plays
 * through the service and watches which effects appear. Effects are found among the children of
 * the application object, so a QCoreApplication must exist before these tests run. The last test
 * swaps the service for a silent one and puts it back.
 */
#include "services/builtin_sound.h"
#include "services/sound_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QSoundEffect>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

TEST(BuiltInSoundPath, MatchesTheNineteenNamesInAnyLetterCase)
{
    struct Case {
        QString name;
        QString path;
    };
    // Numbers 1 to 19 match in any letter case and the path always has the upper-case name. The
    // near misses give an empty path: 0 and 20 lie just outside the range, and a leading zero, a
    // trailing blank or a missing prefix or number also fails.
    const std::vector<Case> cases{
        {"SOUND1", ":/sounds/SOUND1.wav"},
        {"sound19", ":/sounds/SOUND19.wav"},
        {"Sound7", ":/sounds/SOUND7.wav"},
        {"sOuNd10", ":/sounds/SOUND10.wav"},
        {"None", ""},
        {"Sound20", ""},
        {"Sound0", ""},
        {"Sound01", ""},
        {"Sound1 ", ""},
        {"Sound", ""},
        {"", ""},
        {"1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(builtInSoundPath(c.name), c.path) << c.name.toStdString();
}

struct WaveClip {
    quint16 format = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bitsPerSample = 0;
    QByteArray samples;
};

// Walks the RIFF chunks and keeps the format fields and the sample bytes. Input without a
// RIFF/WAVE header gives a clip of zeros, so the caller's format checks fail instead of the
// parser.
WaveClip readWave(const QByteArray& bytes)
{
    WaveClip clip;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return clip;
    qsizetype at = 12;
    // The eight bytes of chunk id and size must be present before they are read.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qsizetype(qFromLittleEndian<quint32>(bytes.constData() + at + 4));
        const char* body = bytes.constData() + at + 8;
        if (id == "fmt " && size >= 16) {
            clip.format = qFromLittleEndian<quint16>(body);
            clip.channels = qFromLittleEndian<quint16>(body + 2);
            clip.sampleRate = qFromLittleEndian<quint32>(body + 4);
            clip.bitsPerSample = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            clip.samples = bytes.mid(at + 8, size);
        }
        // RIFF pads chunks of odd size to an even length: a chunk of 5 bytes moves on by 8 + 5 + 1
        // = 14.
        at += 8 + size + (size & 1);
    }
    return clip;
}

QString resourcePath(int number)
{
    return builtInSoundPath(QStringLiteral("SOUND") + QString::number(number));
}

TEST(BuiltInSounds, AreDistinctShortPcmClipsEndingInSilence)
{
    constexpr int rate = 22050;
    // Dividing first keeps whole samples: 22050 / 4 = 5512 samples, times 2 is 11024 bytes.
    constexpr qsizetype silentTail = rate / 4 * 2; // 250 ms of 16-bit samples
    QSet<QByteArray> distinct;
    for (int number = 1; number <= builtInSoundCount; ++number) {
        SCOPED_TRACE(number);
        QFile resource(resourcePath(number));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
        const WaveClip clip = readWave(resource.readAll());
        EXPECT_EQ(clip.format, 1);
        EXPECT_EQ(clip.channels, 1);
        EXPECT_EQ(clip.sampleRate, quint32(rate));
        EXPECT_EQ(clip.bitsPerSample, 16);
        // Bytes before the silent tail; negative when the clip is shorter than the tail.
        const qsizetype sound = clip.samples.size() - silentTail;
        // 0.1 to 0.4 s of sound, give or take the half sample of the padding
        EXPECT_GE(sound, rate / 10 * 2);
        // The limits in bytes are 4410 below and 17640 + 2 above.
        EXPECT_LE(sound, rate * 4 / 10 * 2 + 2);
        // Must stop here on failure, because the split by left() and mid() below needs a positive
        // length.
        ASSERT_GT(sound, 0);
        // Fewer zero bytes than bytes means that something is audible before the tail, while the
        // tail itself must be all zeros.
        EXPECT_NE(clip.samples.left(sound).count('\0'), sound);
        EXPECT_EQ(clip.samples.mid(sound).count('\0'), silentTail);
        distinct.insert(clip.samples);
    }
    // The set drops equal sample data, so a smaller size means that two sounds are the same.
    EXPECT_EQ(distinct.size(), builtInSoundCount);
}

TEST(BuiltInSounds, LoadAsSoundEffects)
{
    for (int number = 1; number <= builtInSoundCount; ++number) {
        SCOPED_TRACE(number);
        QSoundEffect effect;
        // The path starts with ":/", so the prefix turns it into a URL such as
        // qrc:/sounds/SOUND1.wav.
        effect.setSource(QUrl(QStringLiteral("qrc") + resourcePath(number)));
        // Loading needs the event loop. An error also ends this wait, which is why the status is
        // checked again for Ready.
        EXPECT_TRUE(QTest::qWaitFor([&] { return effect.status() != QSoundEffect::Loading; }));
        EXPECT_EQ(effect.status(), QSoundEffect::Ready);
    }
}

// Compares whole source URLs, so the name must be given in the upper-case form used by the
// resources. Gives null while no such effect exists.
QSoundEffect* effectOf(const QString& resourceName)
{
    const QUrl source(QStringLiteral("qrc:/sounds/") + resourceName + QStringLiteral(".wav"));
    for (QSoundEffect* effect : qApp->findChildren<QSoundEffect*>())
        if (effect->source() == source)
            return effect;
    return nullptr;
}

// The only test here that plays through the real service: it sees which
// effects exist, so no other test may have made them.
TEST(SoundService, MakesEffectsOnFirstUseAndPlaysOneSoundAtATime)
{
    const qsizetype effectsBefore = qApp->findChildren<QSoundEffect*>().size();
    soundService().playBuiltIn("None");
    soundService().playBuiltIn("Sound20");
    EXPECT_EQ(qApp->findChildren<QSoundEffect*>().size(), effectsBefore);

    soundService().playBuiltIn("sound14");
    // The first sound waits until it is known that media plays here.
    QSoundEffect* low = nullptr;
    // The predicate also stores the effect it finds, so low is valid once the wait succeeds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (low = effectOf("SOUND14")) != nullptr; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return low->isPlaying(); }));

    soundService().playBuiltIn("SOUND2");
    QSoundEffect* rising = effectOf("SOUND2");
    ASSERT_NE(rising, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !low->isPlaying(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rising->isPlaying(); }));

    soundService().playBuiltIn("Sound14");
    // Playing a sound again in another letter case must reuse its effect: same pointer, and still
    // two effects more than at the start.
    EXPECT_EQ(effectOf("SOUND14"), low);
    EXPECT_EQ(qApp->findChildren<QSoundEffect*>().size(), effectsBefore + 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return low->isPlaying() && !rising->isPlaying(); }));
}

class SilentSounds : public TSoundService {
public:
    void playBuiltIn(const QString&) override {}
};

TEST(SoundServiceChoice, UsesTheServiceSetUntilItIsCleared)
{
    SilentSounds replacement;
    setSoundService(&replacement);
    EXPECT_EQ(&soundService(), &replacement);
    // Null brings back another service. It also has to happen before replacement goes out of
    // scope, since soundService() refers to that very object until then.
    setSoundService(nullptr);
    EXPECT_NE(&soundService(), &replacement);
}

} // namespace
