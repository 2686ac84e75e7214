/*
 * Runs parec on the null sink's monitor and scans the raw samples as they arrive.
 * unavailableReason() checks for the tools first, since pactl is then needed to ask for the sinks.
 * Samples are read in a signal handler, so heardSound() changes only while events are processed.
 */
#include "sink_recorder.h"

#include <QStandardPaths>

#include <cstdlib>

namespace {

// Louder than any rounding noise, far below the test tones.
constexpr int SilenceLimit = 500;

QString runToEnd(const QString& program, const QStringList& arguments, bool* succeeded)
{
    QProcess process;
    process.start(program, arguments);
    *succeeded = process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
                 process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace

QString TSinkRecorder::unavailableReason()
{
    for (const char* tool : {"pactl", "parec"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QString::fromLatin1(tool) + QStringLiteral(" is not installed");
    bool reachable = false;
    const QString sinks = runToEnd(
        QStringLiteral("pactl"),
        {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")}, &reachable);
    if (!reachable)
        return QStringLiteral("no PulseAudio server is reachable");
    if (!sinks.contains(QString::fromLatin1(SinkName)))
        return QStringLiteral("the sound server has no sink ") + QString::fromLatin1(SinkName);
    return {};
}

TSinkRecorder::TSinkRecorder()
{
    // Connected before the start, so no output goes unnoticed.
    QObject::connect(&m_recorder, &QProcess::readyReadStandardOutput, &m_recorder,
                     [this] { readSamples(); });
    m_recorder.start(
        QStringLiteral("parec"),
        {QStringLiteral("-d"), QString::fromLatin1(SinkName) + QStringLiteral(".monitor"),
         QStringLiteral("--raw"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
         QStringLiteral("--format=s16le"), QStringLiteral("--latency-msec=20")});
    m_recorder.waitForStarted(5000);
}

TSinkRecorder::~TSinkRecorder()
{
    m_recorder.kill();
    m_recorder.waitForFinished(5000);
}

void TSinkRecorder::readSamples()
{
    // Reads may end in the middle of a 16-bit sample. With 5 bytes, `whole` is 4 and the last byte
    // waits in m_pending for the next read.
    const QByteArray bytes = m_pending + m_recorder.readAllStandardOutput();
    const qsizetype whole = bytes.size() - bytes.size() % 2;
    for (qsizetype at = 0; at < whole && !m_heard; at += 2) {
        const auto low = static_cast<unsigned char>(bytes[at]);
        const auto high = static_cast<unsigned char>(bytes[at + 1]);
        // The low byte comes first: 0x0C, 0xFE gives 0xFE0C, which is -500 as a signed value and
        // still counts as silence, since the limit must be exceeded.
        const auto sample = static_cast<qint16>(static_cast<quint16>(low | (high << 8)));
        m_heard = std::abs(int(sample)) > SilenceLimit;
    }
    m_pending = bytes.mid(whole);
}
