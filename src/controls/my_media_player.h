#pragma once

#include "media_panel.h"

class TMediaButtonBar;

// The state of the media device.
enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };

// A panel that plays a media file.
class TMyMediaPlayer : public TMediaPanel {
    Q_OBJECT
public:
    explicit TMyMediaPlayer(QWidget* parent = nullptr);

    void Loaded() override;

    TMediaButtonBar* bar() const { return m_bar; }

    QString FileName;   // the file the device has open
    QString Files;      // the media file as stored
    int TrackBarW = 60; // width of the position bar
    bool AutoPlay = false;
    bool AutoRewind = true;
    bool Notify = false;
    bool MPlaying = false;
    TMPModes Mode = mpNotReady;

private:
    TMediaButtonBar* m_bar;
};
