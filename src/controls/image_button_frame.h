#pragma once

class QPainter;
class QRect;

enum TImageButtonStyle { bbsDefault, bbsFlat, bbsBorderNone };

// What an image button's looks depend on besides its settings.
struct TImageButtonLook {
    bool enabled = true;
    bool down = false; // a button is held on it
    bool hot = false;  // the mouse is over it

    // Held and still under the mouse: the button shows itself pushed.
    bool pressed() const { return down && hot; }
};

// Paints the frame of a TImageButtonStyle value over the client rectangle:
// the default style a rounded push-button face with a one-pixel bevel, the
// flat style a one-pixel frame only while the mouse is over it or a button
// is held on it, and no frame for the rest.
void drawImageButtonFrame(QPainter& painter, const QRect& client, int style,
                          const TImageButtonLook& look);
