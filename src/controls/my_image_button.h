#pragma once

#include "object_settings.h"
#include "platform/font.h"
#include "platform/picture.h"

#include <QWidget>

// Where the picture sits relative to the caption.
enum TButtonLayout {
    bbsImageLeft,
    bbsImageRight,
    bbsImageTop,
    bbsImageBottom,
    bbsImageMiddle,
    bbsImageStretch
};

enum TImageButtonStyle { bbsDefault, bbsFlat, bbsBorderNone };

// A button drawn from three pictures (normal, pressed, mouse over) with a
// caption, hover fonts, sounds, comments and a click action.
class TMyImageButton : public QWidget {
    Q_OBJECT
public:
    explicit TMyImageButton(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    // The margin and spacing a button has unless told otherwise.
    static constexpr int DefaultGap = 2;

    TFont Font;
    bool ShowHint = false;
    TFont FontIn;
    TFont FontOut;
    TFont FontDown;
    int ButtonLayout = bbsImageStretch; // TButtonLayout
    QString Caption;
    TPicture ImageNormal;
    TPicture ImageDown;
    TPicture ImageOver;
    int ButtonStyle = bbsDefault; // TImageButtonStyle
    int Margin = DefaultGap;
    int Spacing = DefaultGap;
    TSoundSettings sounds;
    TCommentSettings comments;
    bool Slide = false;
    QString ButtomType = QStringLiteral("Normal");
    TClickSettings click;
    QString CursorFile;
    QString CommentName;
    TKeptProperties kept;
};
