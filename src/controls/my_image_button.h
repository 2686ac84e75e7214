#pragma once

#include "image_button_frame.h"
#include "image_button_geometry.h"
#include "object_settings.h"
#include "platform/font.h"
#include "platform/picture.h"

#include <QWidget>

class QImage;

enum class TButtonState { Up, Down, Disabled };

// A button painted entirely from its settings: a picture for the normal,
// mouse-over and pressed looks, a caption placed by ButtonLayout, a frame
// by ButtonStyle, and the hover fonts following the mouse. While a button
// is held on it, it keeps receiving the mouse and follows whether the
// mouse is still over it.
class TMyImageButton : public QWidget {
    Q_OBJECT
public:
    explicit TMyImageButton(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TButtonState State() const { return m_state; }
    // The mouse is over the button.
    bool Hot() const { return m_hot; }

    // The margin and spacing a button has unless told otherwise.
    static constexpr int DefaultGap = 2;
    // How far picture and caption move while pressed with Slide on.
    static constexpr int SlideDistance = 2;

    TFont Font; // the current one of FontIn, FontOut and FontDown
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showFont(const TFont& font);
    void showHot(bool hot);
    TImageButtonLook look() const;
    const TPicture& shownPicture(const TImageButtonLook& look) const;
    QImage drawnImage(const TPicture& picture) const;

    TButtonState m_state = TButtonState::Up;
    bool m_hot = false;
};
