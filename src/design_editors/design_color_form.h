#pragma once

#include "platform/colour.h"

#include <QDialog>

#include <array>

class QFrame;

// "Design Color": the grab colours of single, multiple and locked
// selections, each picked with the colour dialog from its "..." button or
// its swatch.
class TDesignColorForm : public QDialog {
    Q_OBJECT
public:
    enum Grab { Normal, Multi, Locked };

    TDesignColorForm(TColor normal, TColor multi, TColor locked, QWidget* parent = nullptr);

    TColor colour(Grab grab) const { return m_colours[grab]; }
    // What a click on the swatch or its "..." button does.
    void pickColour(Grab grab);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showColour(Grab grab);

    std::array<TColor, 3> m_colours;
    std::array<QFrame*, 3> m_swatches{};
};
