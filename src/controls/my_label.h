#pragma once

#include "label_settings.h"
#include "object_settings.h"
#include "platform/font.h"

#include <QLabel>

// A text label with hover fonts, sounds, comments and a click action.
class TMyLabel : public QLabel, public TLabelSettings {
    Q_OBJECT
public:
    explicit TMyLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TFont FontIn;
    TFont FontOut;
    TFont FontDown;
    TColor FontInColor = clBlue;
    TColor FontOutColor = clWindow;
    TColor FontDownColor = clBlue;
    TSoundSettings sounds;
    TCommentSettings comments;
    TClickSettings click;
    TDesignFlags design{true, true};
    bool WindowsMoveHandle = false;
    QString CaptionBack;
    QString CursorFile;
    QString CommentName;
};
