#pragma once

#include "platform/colour.h"

#include <QComboBox>

// A drop-down of colours: every named colour (standard, extended, system,
// none and default) with a swatch and a readable name, the current colour
// when it has no name, and "Custom..." that opens the colour dialog.
class TColourBox : public QComboBox {
    Q_OBJECT
public:
    explicit TColourBox(QWidget* parent = nullptr);

    TColor colour() const { return m_colour; }
    void setColour(TColor colour);

    // The name a person reads: "Yellow" for clYellow, "Btn Face" for
    // clBtnFace; "$00C0C0C1" for a colour without a name.
    static QString readableName(TColor colour);

Q_SIGNALS:
    // Only for the person's choices, not for setColour.
    void colourChosen(TColor colour);

private:
    void choose(int index);
    void showColour();

    TColor m_colour = clBlack;
    int m_customIndex = -1;
    int m_unnamedIndex = -1;
};
