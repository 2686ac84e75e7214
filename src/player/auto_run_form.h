#pragma once

#include "platform/picture.h"
#include "project/page_frame.h"
#include "storage/page_record.h"

#include <QWidget>

// The background picture of a page and how it is laid out.
struct TPageBackImage {
    TPicture Picture;
    bool AutoSize = false;
    bool Stretch = false;
    bool Center = false;
    QSize size;
};

// The window that shows one page of the project in the player. The main
// page's window is the player's main window.
class TAutoRunForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignedClientWidth = 628;
    static constexpr int DesignedClientHeight = 418;

    explicit TAutoRunForm(QWidget* parent = nullptr);

    // Takes the page's settings and what its window shows: caption, size,
    // colour, frame and transparency.
    void applyPage(const A_CForm& record, const TPageFrame& frame);

    A_CForm page; // the window's copy of the page's settings
    TPageBackImage backImage;
};
