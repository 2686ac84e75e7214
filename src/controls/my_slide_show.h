#pragma once

#include "media_panel.h"
#include "platform/picture.h"

// How the picture behind the slides is laid out.
enum TBackImageStyle { bmpNone, bmpTiled, bmpStretched, bmpCentered };

// A panel that shows the pictures of a folder one after another, with a
// transition between them.
class TMySlideShow : public TMediaPanel {
    Q_OBJECT
public:
    explicit TMySlideShow(QWidget* parent = nullptr);

    bool DDesignSound = true;
    QString ShowMode = QStringLiteral("Random");
    QString ImageStyle = QStringLiteral("Normal");
    QString StyleName = QStringLiteral("001-Expand from right");
    QString PicPath; // the pictures' folder as stored
    int Style = 0;   // the transition's number
    int Step = 4;
    int Delay = 40;
    int Interval = 1000; // milliseconds a picture stays
    TColor BackColor = clBlack;
    bool VisibleP = false; // the picture area
    bool Play = false;
    bool DesignPlay = false;
    bool Design = false;
    bool Reverse = false;
    bool ExactTiming = true;
    TBackImageStyle BackImageStyle = bmpTiled;
    TPicture BackImage;
};
