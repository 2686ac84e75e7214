/*
 * Adds a colour box to Qt's font dialog and converts between TFont and QFont. The constructor
 * searches the dialog's own widgets for a place to put the box. chosenFont starts from the initial
 * font and overwrites what the dialog can edit, so the other fields survive.
 */
#include "font_choice.h"

#include "colour_box.h"
#include "services/dialog_service.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLayout>

namespace {

// The dialog's group of effects: the one that holds its check boxes.
QGroupBox* effectsGroup(const QFontDialog& dialog)
{
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (group->findChild<QCheckBox*>() && group->layout())
            return group;
    return nullptr;
}

} // namespace

TFontColourDialog::TFontColourDialog(const TFont& initial, QWidget* parent)
    : QFontDialog(parent)
    , m_initial(initial)
    , m_colour(new TColourBox(this))
{
    // A native dialog would offer no Qt widgets to search or extend, so this comes before
    // effectsGroup is called.
    setOption(QFontDialog::DontUseNativeDialog);
    setWindowTitle(QStringLiteral("Font"));
    setCurrentFont(initial.toQFont());
    m_colour->setObjectName(QStringLiteral("FontColour"));
    m_colour->setColour(initial.Color);
    auto* row = new QFormLayout;
    row->addRow(QStringLiteral("Color:"), m_colour);
    const QGroupBox* effects = effectsGroup(*this);
    // Without such a group, or if its layout is not a box layout, the row goes into the dialog's
    // main layout instead.
    if (auto* box = effects ? qobject_cast<QBoxLayout*>(effects->layout()) : nullptr)
        box->addLayout(row);
    else
        layout()->addItem(row);
}

TFont TFontColourDialog::chosenFont() const
{
    const QFont chosen = currentFont();
    TFont font = m_initial;
    font.Name = chosen.family();
    // A QFont set in points reports a pixel size of -1. A pixel size of 16 is stored as Height
    // -16, while 9.75 points is rounded to 10 for setSize.
    if (chosen.pixelSize() > 0)
        font.Height = -chosen.pixelSize();
    else
        font.setSize(qRound(chosen.pointSizeF()));
    font.Style = (chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) |
                 (chosen.underline() ? fsUnderline : 0) | (chosen.strikeOut() ? fsStrikeOut : 0);
    font.Color = m_colour->colour();
    return font;
}

std::optional<TFont> chooseFont(const TFont& initial, QWidget* parent)
{
    TFontColourDialog dialog(initial, parent);
    if (!execDialog(dialog))
        return std::nullopt;
    return dialog.chosenFont();
}
