/*
 * Keeps a drop-down list of colours in step with m_colour. A pick by the user reaches choose, a
 * change from code comes through setColour, and showColour then selects the matching entry. It
 * also rebuilds the temporary entry that a nameless colour needs. m_customIndex and m_unnamedIndex
 * must follow that entry as it comes and goes, because choose recognises the special rows by
 * index.
 */
#include "colour_box.h"

#include "colour_choice.h"

#include <QPixmap>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

QIcon swatch(TColor colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(colour == clNone ? QColor(Qt::white) : toQColor(colour));
    return QIcon(pixmap);
}

} // namespace

TColourBox::TColourBox(QWidget* parent)
    : QComboBox(parent)
{
    for (const QString& ident : colourIdents()) {
        TColor colour = clBlack;
        identToColour(ident, colour);
        addItem(swatch(colour), readableName(colour), QVariant::fromValue(qint64(colour)));
    }
    m_customIndex = count();
    addItem(QStringLiteral("Custom..."));
    setMaxVisibleItems(16);
    // The longest names would otherwise widen every box that holds them.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    // activated fires on user interaction alone, so the setCurrentIndex call in showColour does
    // not come back into choose.
    connect(this, &QComboBox::activated, this, &TColourBox::choose);
    showColour();
}

QString TColourBox::readableName(TColor colour)
{
    QString name;
    if (!colourToIdent(colour, name))
        return colourToText(colour);
    // "clBtnFace" reads "Btn Face", "cl3DDkShadow" "3D Dk Shadow".
    static const QRegularExpression wordStart(
        QStringLiteral("(?<=[a-z])(?=[A-Z0-9])|(?<=[A-Z])(?=[A-Z][a-z])"));
    // mid(2) drops the "cl" prefix. The pattern matches positions, not characters, so replacing
    // inserts a space and loses no letter.
    return name.mid(2).replace(wordStart, QStringLiteral(" "));
}

void TColourBox::setColour(TColor colour)
{
    m_colour = colour;
    showColour();
}

void TColourBox::choose(int index)
{
    if (index == m_customIndex) {
        if (const std::optional<TColor> picked = chooseColour(m_colour, this))
            m_colour = *picked;
        // After a cancel the box still stands on "Custom...", so the entry of the unchanged colour
        // is selected again.
        showColour();
        Q_EMIT colourChosen(m_colour);
        return;
    }
    if (index == m_unnamedIndex)
        return;
    m_colour = TColor(itemData(index).toLongLong());
    showColour();
    Q_EMIT colourChosen(m_colour);
}

void TColourBox::showColour()
{
    const QSignalBlocker quiet(this);
    // A colour without a name gets an entry of its own, just above "Custom...".
    if (m_unnamedIndex >= 0) {
        removeItem(m_unnamedIndex);
        // "Custom..." slides up into the removed row: with the nameless colour at 50 and
        // "Custom..." at 51, it is at 50 again.
        m_customIndex = m_unnamedIndex;
        m_unnamedIndex = -1;
    }
    // The lookup wraps the colour as qint64, the same type the entries store.
    int index = findData(QVariant::fromValue(qint64(m_colour)));
    if (index < 0) {
        m_unnamedIndex = index = m_customIndex;
        insertItem(index, swatch(m_colour), readableName(m_colour),
                   QVariant::fromValue(qint64(m_colour)));
        m_customIndex = index + 1;
    }
    setCurrentIndex(index);
}
