/*
 * Edits a copy of three colours, each in a row with a caption, a swatch and a button. The Grab
 * value indexes the colours, the swatches, the captions and the grid rows alike, so their orders
 * must agree. Clicks on a button or a swatch meet in pickColour, which stores the new colour and
 * repaints the swatch. The caller reads the results through colour().
 */
#include "design_color_form.h"

#include "colour_choice.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TDesignColorForm::TDesignColorForm(TColor normal, TColor multi, TColor locked, QWidget* parent)
    : QDialog(parent)
    , m_colours{normal, multi, locked}
{
    setObjectName(QStringLiteral("DesignColorForm"));
    setWindowTitle(QStringLiteral("Design Color"));
    auto* layout = new QGridLayout(this);
    const char* const captions[] = {"Normal Grabs:", "Multi Grabs:", "Locked Grabs:"};
    for (int grab = Normal; grab <= Locked; ++grab) {
        auto* swatch = new QFrame;
        swatch->setFrameShape(QFrame::Box);
        swatch->setFixedSize(64, 21);
        // The colour is shown through the palette's Window role, which a plain frame paints only
        // with this switched on.
        swatch->setAutoFillBackground(true);
        // QFrame has no clicked signal, so the dialog watches the swatch's events itself.
        swatch->installEventFilter(this);
        // This must be stored before showColour runs at the end of the pass, as that reads the
        // swatch from the array.
        m_swatches[grab] = swatch;
        auto* button = new QPushButton(QStringLiteral("..."));
        button->setFixedWidth(28);
        // grab is captured by value, so each button keeps its own row after the loop has moved on.
        connect(button, &QPushButton::clicked, this, [this, grab] { pickColour(Grab(grab)); });
        layout->addWidget(new QLabel(QLatin1String(captions[grab])), grab, 0);
        layout->addWidget(swatch, grab, 1);
        layout->addWidget(button, grab, 2);
        showColour(Grab(grab));
    }
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 3, 0, 1, 3);
}

void TDesignColorForm::pickColour(Grab grab)
{
    // A cancelled dialog yields nothing, and both the stored colour and the swatch stay as they
    // were.
    if (const std::optional<TColor> chosen = chooseColour(m_colours[grab], this)) {
        m_colours[grab] = *chosen;
        showColour(grab);
    }
}

bool TDesignColorForm::eventFilter(QObject* watched, QEvent* event)
{
    // The release of any mouse button counts. It is consumed here, while other events go on to the
    // base class.
    if (event->type() == QEvent::MouseButtonRelease)
        for (int grab = Normal; grab <= Locked; ++grab)
            if (watched == m_swatches[grab]) {
                pickColour(Grab(grab));
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void TDesignColorForm::showColour(Grab grab)
{
    QPalette palette = m_swatches[grab]->palette();
    palette.setColor(QPalette::Window, toQColor(m_colours[grab]));
    m_swatches[grab]->setPalette(palette);
}
