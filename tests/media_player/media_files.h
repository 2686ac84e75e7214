#pragma once

#include <QString>
#include <QTemporaryDir>

// Small media files made for the tests in a folder of their own: tones and
// a red video with sound, made by ffmpeg, and a file no backend can play.
class TMediaFiles {
public:
    TMediaFiles();

    // Why the files could not be made; empty when they are all there.
    const QString& failure() const { return m_failure; }
    QString folder() const { return m_folder.path(); }

    // The names of the files inside the folder.
    static constexpr const char* ShortTone = "tone_1s.wav";
    static constexpr const char* LongTone = "tone_5s.wav";
    static constexpr const char* RedVideo = "red_64x48.avi";
    static constexpr const char* Undecodable = "noise.avi";

private:
    bool runFfmpeg(const QStringList& arguments, const QString& name);

    QTemporaryDir m_folder;
    QString m_failure;
};
