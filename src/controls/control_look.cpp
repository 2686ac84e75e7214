/*
 * Translates stored settings into Qt's terms: fonts and colours go into a widget's font and
 * palette, alignment numbers become Qt flags. The palette is changed as a copy and set back, so
 * roles not named here keep their colours.
 */
#include "control_look.h"

#include <QPalette>
#include <QWidget>

void applyFont(QWidget& widget, const TFont& font)
{
    widget.setFont(font.toQFont());
    QPalette palette = widget.palette();
    const QColor colour = toQColor(font.Color);
    // Labels, buttons and entry fields take their text colour from different roles, so one call
    // serves them all.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

void applyBackground(QWidget& widget, TColor colour, bool transparent)
{
    widget.setAutoFillBackground(!transparent);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    widget.setPalette(palette);
}

Qt::Alignment horizontalAlignment(int alignment)
{
    switch (alignment) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    // Takes 0 and every unknown number.
    default:
        return Qt::AlignLeft;
    }
}

Qt::Alignment verticalLayout(int layout)
{
    switch (layout) {
    case 1:
        return Qt::AlignVCenter;
    case 2:
        return Qt::AlignBottom;
    default:
        return Qt::AlignTop;
    }
}
