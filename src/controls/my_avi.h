#pragma once

#include "object_settings.h"

#include <QImage>
#include <QWidget>

#include <memory>

class TClipPlayer;

// The clips built into the platform's animation control.
enum TCommonAVI {
    aviNone,
    aviFindFolder,
    aviFindFile,
    aviFindComputer,
    aviCopyFiles,
    aviCopyFile,
    aviRecycleFile,
    aviEmptyRecycle,
    aviDeleteFile
};

// An animation control that plays a silent video clip.
class TMyAviG : public QWidget {
    Q_OBJECT
public:
    explicit TMyAviG(QWidget* parent = nullptr);
    ~TMyAviG() override;

    // Brings the widget in line with the settings: an active clip with a
    // file plays, any other stops.
    virtual void Loaded();
    bool isPlaying() const;

    bool Active = false;
    bool AutoSize = true;
    bool Center = true;
    TColor Color = clBtnFace;
    int CommonAVI = aviNone; // TCommonAVI
    QString FileName;
    int Repetitions = 0; // 0: without end
    int StartFrame = 1;
    int StopFrame = 0; // 0: the last frame
    bool Transparent = true;
    bool ShowHint = false;
    QString Files; // the clip, as the project stores it
    QString CursorFile;
    QString CommentName;
    TKeptProperties kept;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showFrame(const QImage& frame);
    // The clip cannot be played here: a placeholder shows instead.
    void showCannotPlay();

    QString m_playing; // the file the clip plays
    QImage m_frame;    // shown last
    bool m_cannotPlay = false;
    // Made when a clip first plays; goes first, as it hands frames to this.
    std::unique_ptr<TClipPlayer> m_clip;
};
