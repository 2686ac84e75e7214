#pragma once

#include <QProcess>
#include <QString>

// Records what the sound server's null sink plays, through the sink's
// monitor, and tells whether anything louder than silence came through.
class TSinkRecorder {
public:
    static constexpr const char* SinkName = "quill_null";

    // Why nothing can be recorded (no sound server, no such sink, no
    // recorder); empty when recording is possible.
    static QString unavailableReason();

    TSinkRecorder();
    ~TSinkRecorder();
    TSinkRecorder(const TSinkRecorder&) = delete;
    TSinkRecorder& operator=(const TSinkRecorder&) = delete;

    bool started() const { return m_recorder.state() == QProcess::Running; }
    bool heardSound() const { return m_heard; }

private:
    void readSamples();

    QProcess m_recorder;
    bool m_heard = false;
    QByteArray m_pending; // an odd byte left over from the last read
};
