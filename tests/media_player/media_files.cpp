/*
 * Fills a temporary folder with test media by running ffmpeg once per file and then writing one
 * file of random bytes. The first step that fails leaves its reason in m_failure and ends the
 * work, so users have to look at that text before relying on the files.
 */
#include "media_files.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

TMediaFiles::TMediaFiles()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) {
        m_failure = QStringLiteral("ffmpeg is not installed");
        return;
    }
    const QStringList tone = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i")};
    // The && chain stops at the first failure, so m_failure keeps the message of the file that
    // went wrong.
    const bool made =
        runFfmpeg(tone + QStringList{QStringLiteral("sine=frequency=440:duration=1"),
                                     QStringLiteral("-ac"), QStringLiteral("2")},
                  ShortTone) &&
        runFfmpeg(tone + QStringList{QStringLiteral("sine=frequency=440:duration=5"),
                                     QStringLiteral("-ac"), QStringLiteral("2")},
                  LongTone) &&
        runFfmpeg(tone + QStringList{QStringLiteral("color=c=red:s=64x48:d=1:r=10"),
                                     QStringLiteral("-f"), QStringLiteral("lavfi"),
                                     QStringLiteral("-i"),
                                     QStringLiteral("sine=frequency=440:duration=1"),
                                     QStringLiteral("-c:v"), QStringLiteral("mjpeg"),
                                     QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                                     QStringLiteral("-shortest")},
                  RedVideo);
    if (!made)
        return;
    QFile noise(m_folder.filePath(QString::fromLatin1(Undecodable)));
    QByteArray bytes(5000, '\0');
    // The fixed seed gives the same bytes on each run, so the file behaves the same way every
    // time.
    QRandomGenerator random(7);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    if (!noise.open(QIODevice::WriteOnly) || noise.write(bytes) != bytes.size())
        m_failure = QStringLiteral("cannot write ") + noise.fileName();
}

bool TMediaFiles::runFfmpeg(const QStringList& arguments, const QString& name)
{
    QProcess ffmpeg;
    // With -y ffmpeg overwrites without asking, as nobody could answer a question here, and -v
    // error limits its output to what is worth putting into the failure text.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} +
                     arguments + QStringList{m_folder.filePath(name)});
    // A program that cannot be started ends up here as well, as does one that takes longer than 60
    // seconds.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        m_failure = QStringLiteral("ffmpeg could not make ") + name + QStringLiteral(": ") +
                    QString::fromLocal8Bit(ffmpeg.readAllStandardError());
        return false;
    }
    return true;
}
