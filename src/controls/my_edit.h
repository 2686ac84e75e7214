#pragma once

#include "object_settings.h"
#include "platform/font.h"

#include <QLineEdit>

// An edit box whose text the agreement or security check compares with the
// expected text, allowing a number of retries.
class TMyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMyEdit(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TColor Color = clWindow;
    TFont Font;
    int MaxLength = 0;  // 0: no limit
    QChar PasswordChar; // null: the text shows
    bool ReadOnly = false;
    bool ShowHint = false;
    TSoundSettings sounds;
    TCommentSettings comments;
    TDesignFlags design;
    TClickSettings click;
    TFormCheck check;
    int RetryTime = 0;
    QString AccurateText = QStringLiteral("Qom");
    QString FailedCaption = QStringLiteral("Invalid text, exit.");
    QString FailedInformation = QStringLiteral("Invalid");
    QString CursorFile;
    QString CommentName;
    TKeptProperties kept;
};
