#include "control_look.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

struct TRoleColour {
    QPalette::ColorRole role;
    QColor colour;
};

// Whether the widget's own palette already gives each role its colour in
// every colour group. Setting a palette resolves it against the
// application's for the widget's class, which costs more than the rest of
// a control's look: a control brought in line again after reading mostly
// keeps the colours it had.
bool paletteHolds(const QWidget& widget, std::initializer_list<TRoleColour> colours)
{
    if (!widget.testAttribute(Qt::WA_SetPalette))
        return false;
    const QPalette& palette = widget.palette();
    for (const TRoleColour& wanted : colours) {
        const QBrush brush(wanted.colour);
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            if (!palette.isBrushSet(group, wanted.role) ||
                palette.brush(group, wanted.role) != brush)
                return false;
    }
    return true;
}

// The palette with the colours set, made once for the palette and the
// colours asked for last: controls made or read one after another mostly
// start from the same palette and take the same colours.
QPalette withColours(const QPalette& palette, std::initializer_list<TRoleColour> colours)
{
    static struct {
        qint64 paletteKey = 0;
        std::vector<TRoleColour> colours;
        QPalette made;
    } last;
    const auto sameColours = [&] {
        return std::equal(colours.begin(), colours.end(), last.colours.begin(), last.colours.end(),
                          [](const TRoleColour& a, const TRoleColour& b) {
                              return a.role == b.role && a.colour == b.colour;
                          });
    };
    if (last.paletteKey != palette.cacheKey() || !sameColours()) {
        QPalette made = palette;
        for (const TRoleColour& wanted : colours)
            made.setColor(wanted.role, wanted.colour);
        last = {palette.cacheKey(), std::vector<TRoleColour>(colours), made};
    }
    return last.made;
}

void setPaletteColours(QWidget& widget, std::initializer_list<TRoleColour> colours)
{
    if (!paletteHolds(widget, colours))
        widget.setPalette(withColours(widget.palette(), colours));
}

void setFontOnce(QWidget& widget, const TFont& font)
{
    const QFont wanted = font.toQFont();
    if (!widget.testAttribute(Qt::WA_SetFont) || widget.font() != wanted)
        widget.setFont(wanted);
}

} // namespace

void applyFont(QWidget& widget, const TFont& font)
{
    setFontOnce(widget, font);
    const QColor colour = toQColor(font.Color);
    setPaletteColours(
        widget,
        {{QPalette::WindowText, colour}, {QPalette::ButtonText, colour}, {QPalette::Text, colour}});
}

void applyBackground(QWidget& widget, TColor colour, bool transparent)
{
    widget.setAutoFillBackground(!transparent);
    setPaletteColours(widget, {{QPalette::Window, toQColor(colour)}});
}

void applyFontAndBackground(QWidget& widget, const TFont& font, TColor colour, bool transparent)
{
    setFontOnce(widget, font);
    widget.setAutoFillBackground(!transparent);
    const QColor text = toQColor(font.Color);
    setPaletteColours(widget, {{QPalette::WindowText, text},
                               {QPalette::ButtonText, text},
                               {QPalette::Text, text},
                               {QPalette::Window, toQColor(colour)}});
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
