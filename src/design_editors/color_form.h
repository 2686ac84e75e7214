#pragma once

#include "platform/colour.h"

#include <QDialog>

#include <optional>

class QFrame;
class QLabel;
class TColourBox;

// "Color Editor": a palette picture to click, the named colours, the
// platform's colour dialog, and the new colour beside the current one.
class TColorForm : public QDialog {
    Q_OBJECT
public:
    explicit TColorForm(TColor current, QWidget* parent = nullptr);

    TColor colour() const { return m_colour; }
    // Shows the colour as the new one: swatch, digits, list and markers.
    void showColour(TColor colour);
    // A click on the palette picture at the point.
    void clickPalette(QPoint point);

    const QImage& palette() const { return m_palette; }
    QLabel& hexLabel() const { return *m_hex; }
    // The ring around where the colour lies in the palette, and the mark
    // under the white or black swatch; hidden when they do not apply.
    QLabel& ringMarker() const { return *m_ring; }
    QLabel& swatchMarker() const { return *m_swatchMark; }
    TColourBox& colourBox() const { return *m_colourBox; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pickCustom();

    QImage m_palette;
    QLabel* m_paletteLabel;
    QLabel* m_ring;
    QLabel* m_swatchMark;
    TColourBox* m_colourBox;
    QFrame* m_newSwatch;
    QFrame* m_currentSwatch;
    QLabel* m_hex;
    TColor m_colour;
};

// Runs the editor (through the dialog service) on the colour; the chosen
// colour, or nothing when it was cancelled.
std::optional<TColor> editColour(TColor current, QWidget* parent = nullptr);
