#pragma once

#include "platform/colour.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QFrame;
class QLabel;

// "Color Editor": a palette picture to click, the named colours, the
// platform's colour dialog, and the new colour beside the current one.
class TColorForm : public QDialog {
    Q_OBJECT
public:
    static constexpr TColor paletteBackground = 0x00C8D0D4;

    explicit TColorForm(TColor current, QWidget* parent = nullptr);

    TColor colour() const { return m_colour; }
    // Shows the colour as the new one: swatch, digits, list and markers.
    void showColour(TColor colour);
    // A click on the palette picture at the point.
    void clickPalette(QPoint point);

    const QImage& palette() const { return m_palette; }
    QLabel& hexLabel() const { return *m_hex; }
    // The marker that shows where the colour lies in the palette; hidden
    // when it lies nowhere.
    QLabel& marker() const { return *m_marker; }
    QComboBox& colourBox() const { return *m_colourBox; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pickCustom();

    QImage m_palette;
    QLabel* m_paletteLabel;
    QLabel* m_marker;
    QComboBox* m_colourBox;
    QFrame* m_newSwatch;
    QFrame* m_currentSwatch;
    QLabel* m_hex;
    TColor m_colour;
};

// Runs the editor (through the dialog service) on the colour; the chosen
// colour, or nothing when it was cancelled.
std::optional<TColor> editColour(TColor current, QWidget* parent = nullptr);
