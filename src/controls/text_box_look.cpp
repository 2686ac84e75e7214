/*
 * Applies stored settings to Qt's text widgets and documents, changing only the properties
 * concerned and keeping the rest of the palette and text option.
 */
#include "text_box_look.h"

#include "control_look.h"

#include <QAbstractScrollArea>
#include <QTextDocument>
#include <QTextOption>

namespace {

Qt::ScrollBarPolicy policy(bool shown)
{
    return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

} // namespace

void applyTextBoxLook(QAbstractScrollArea& box, TTextBoxBorder border, TScrollStyle scrollBars,
                      TColor colour)
{
    box.setFrameStyle(border == bsSingle ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    // Bars are forced on or off, never shown as needed, so the text area does not change with the
    // content's length.
    box.setHorizontalScrollBarPolicy(policy(scrollBars == ssHorizontal || scrollBars == ssBoth));
    box.setVerticalScrollBarPolicy(policy(scrollBars == ssVertical || scrollBars == ssBoth));
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, toQColor(colour));
    box.setPalette(palette);
}

void applyTextAlignment(QTextDocument& document, int alignment)
{
    // Starting from the current option keeps its wrap mode and tab settings.
    QTextOption option = document.defaultTextOption();
    option.setAlignment(horizontalAlignment(alignment));
    document.setDefaultTextOption(option);
}
