#pragma once

#include "objects/bevel_object.h"

#include <QImage>
#include <QPalette>
#include <QWidget>

// A page of a colour no bevel draws, holding one bevel at its top-left corner.
class TBevelPage {
public:
    static constexpr QRgb pageColour = 0xff10a020;

    explicit TBevelPage(QSize bevelSize)
        : bevel(new TMBevel(&page))
    {
        QPalette palette = page.palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(pageColour));
        page.setPalette(palette);
        page.setAutoFillBackground(true);
        page.resize(bevelSize + QSize(10, 10));
        bevel->setGeometry(QRect(QPoint(0, 0), bevelSize));
    }

    // What the page shows where the bevel lies.
    QImage drawn()
    {
        return page.grab(bevel->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    QWidget page;
    TMBevel* bevel;
};

inline QRgb highlightColour()
{
    return toQColor(clBtnHighlight).rgb();
}

inline QRgb shadowColour()
{
    return toQColor(clBtnShadow).rgb();
}
