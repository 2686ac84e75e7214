/*
 * Turns a display style name into the three layout flags of the picture control by table lookup.
 */
#include "my_image.h"

#include <array>

namespace {

struct TDisplayStyleFlags {
    const char* name;
    bool autoSize;
    bool stretch;
    bool center;
};

// A row sets one flag at most, and "Normal" clears all three.
constexpr std::array<TDisplayStyleFlags, 4> displayStyles{{
    {"Normal", false, false, false},
    {"Stretch", false, true, false},
    {"Center", false, false, true},
    {"AutoSize", true, false, false},
}};

} // namespace

TMyImage::TMyImage(QWidget* parent)
    : TImage(parent)
{
}

void TMyImage::setDisplayStyle(const QString& style)
{
    DisplayStyle = style;
    for (const TDisplayStyleFlags& flags : displayStyles) {
        if (style == QLatin1String(flags.name)) {
            AutoSize = flags.autoSize;
            Stretch = flags.stretch;
            Center = flags.center;
            // Comes after the flags, so that the fit follows the new style.
            fitToPicture();
            return;
        }
    }
}
