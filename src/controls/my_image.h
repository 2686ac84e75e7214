#pragma once

#include "picture_control.h"

// A picture object: hover pictures, sounds, comments and a click action over
// the plain picture control.
class TMyImage : public TImage {
    Q_OBJECT
public:
    explicit TMyImage(QWidget* parent = nullptr);

    // "Normal", "Stretch", "Center" and "AutoSize" (exactly so written) set
    // AutoSize, Stretch and Center to match; any other text is only kept.
    void setDisplayStyle(const QString& style);

    TPicture PictureDown;
    TPicture PictureIn;
    TPicture PictureOut;
    QString DisplayStyle = QStringLiteral("Normal");
    TSoundSettings sounds;
    TCommentSettings comments;
    TDesignFlags design{true, true};
    TClickSettings click;
    QString PicUpS;
    QString PicDownS;
    bool Supported = true;
    bool WindowsMoveHandle = false;
    int SelectPic = 1;
    QString CursorFile;
    QString CommentName;
    // Which hover picture shows: 1 out, 2 in, 3 down.
    int PictureState = 1;
};
