#pragma once

#include "platform/font.h"

#include <QFontDialog>

#include <optional>

class TColourBox;

// The font dialog with the text colour among its effects, as a font is
// stored with its colour.
class TFontColourDialog : public QFontDialog {
    Q_OBJECT
public:
    TFontColourDialog(const TFont& initial, QWidget* parent = nullptr);

    TColourBox& colourBox() const { return *m_colour; }
    // The font chosen, in the colour chosen; the character set stays the
    // initial font's.
    TFont chosenFont() const;

private:
    TFont m_initial;
    TColourBox* m_colour;
};

// The font dialog (through the dialog service), opened on `initial`; the
// chosen font, or nothing when it was cancelled.
std::optional<TFont> chooseFont(const TFont& initial, QWidget* parent = nullptr);
