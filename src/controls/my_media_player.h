#pragma once

#include "media_operations.h"
#include "media_panel.h"

#include <QTimer>

#include <memory>

class TMediaButtonBar;
class TMediaPanelPlayer;
class TVideoPanel;

// The state of the media device.
enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };

// A panel that plays a video or sound file: the video shows on its black
// face, the control bar below it plays, pauses, stops, seeks and switches
// the video to full screen. It stays idle until its page prepares it.
class TMyMediaPlayer : public TMediaPanel, public TMediaOperations {
    Q_OBJECT
public:
    static constexpr int PositionIntervalMs = 500;
    // How far a step back goes, in the device's position units (milliseconds).
    static constexpr qint64 StepBackDistance = 4;
    // What the position bar leaves of the panel's width once prepared.
    static constexpr int PreparedPositionBarMargin = 120;

    explicit TMyMediaPlayer(QWidget* parent = nullptr);
    ~TMyMediaPlayer() override;

    void Loaded() override;

    // Readies the panel as its page shows: base folder + Files, when it
    // exists and does not lead out of the base folder, becomes FileName and
    // the bar offers to play it; the name label goes.
    void prepareForPage(const QString& baseFolder);
    // Once the page is on screen: opens the file found by prepareForPage()
    // and plays it with AutoPlay as soon as the device has read it. A file
    // the device cannot play then leaves the panel as a missing one does.
    void openForPage();

    void runMediaOperation(TMediaOperation operation) override;

    // Starts opening FileName and returns at once: false, without a
    // message, when the file is missing; otherwise opened() follows. The
    // first open makes the device, so that a panel that opens nothing never
    // starts a media system.
    bool open();
    void play();
    void stopAndRewind();
    // Pauses, or resumes when paused.
    void pause();
    // Pauses or resumes, switches the position timer and steps back a little.
    void stepBack();
    void toggleFullScreen();
    bool isFullScreen() const;

    TMediaButtonBar* bar() const { return m_bar; }
    TVideoPanel* videoPanel() const { return m_video; }
    const TMediaPanelPlayer& mediaPlayer() const { return *m_device; }
    const QTimer& positionTimer() const { return m_positionTimer; }

    QString FileName;   // the file the device has open
    QString Files;      // the media file as stored
    int TrackBarW = 60; // width of the position bar
    bool AutoPlay = false;
    bool AutoRewind = true;
    bool Notify = false;
    bool MPlaying = false; // the panel's own playing state
    TMPModes Mode = mpNotReady;

Q_SIGNALS:
    // The device has read the file that open() started on: it can play it,
    // or it cannot and the panel is left as for a missing file.
    void opened(bool playable);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void playClicked();
    void pauseClicked();
    void stopClicked();
    void positionTick();
    void positionBarChanged(int position);
    // The position bar's range becomes the length of the media.
    void takeLength();
    void placeVideoPanel();
    void deviceOpened(bool playable);
    // The bar offers to play (play, or pause and stop with AutoPlay), or
    // nothing at all.
    void offerToPlay(bool playable);
    void showCannotPlay();

    TMediaButtonBar* m_bar;
    TVideoPanel* m_video;
    std::unique_ptr<TMediaPanelPlayer> m_device;
    QTimer m_positionTimer;
    bool m_deviceMade = false;   // m_device is the backend's, not a stand-in
    bool m_fileForPage = false;  // prepareForPage() found the file
    bool m_playWhenOpen = false; // AutoPlay of the page's preparation
};
