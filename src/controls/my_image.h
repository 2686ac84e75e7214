#pragma once

#include "picture_control.h"

// A picture object: hover pictures, sounds, comments and a click action over
// the plain picture control.
class TMyImage : public TImage {
    Q_OBJECT
public:
    explicit TMyImage(QWidget* parent = nullptr);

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
};
