/*
 * Shows a dialog for choosing a colour from a palette picture, a colour box or a custom colour
 * chooser. All three end in showColour(), which keeps the value and updates the New swatch, the
 * hex text, the box and the palette markers together; the Current swatch keeps the colour the
 * dialog opened with. editColour() runs the dialog and returns the value only when it is accepted.
 */
#include "color_form.h"

#include "colour_box.h"
#include "colour_choice.h"
#include "colour_palette.h"
#include "services/dialog_service.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

QFrame* swatch()
{
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    // Without this the frame would not paint the Window colour that paintSwatch() sets.
    frame->setAutoFillBackground(true);
    frame->setFixedSize(80, 48);
    return frame;
}

void paintSwatch(QFrame& frame, TColor colour)
{
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    frame.setPalette(palette);
}

// A square ring, black outside and white inside, that shows on light and
// dark colours alike.
QPixmap ringPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // drawRect() covers one pixel more than the width it is given. In a 12 pixel square the
    // outlines run from 0 to 11 in black, 1 to 10 and 2 to 9 in white, and 3 to 8 in black.
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.drawRect(3, 3, size.width() - 7, size.height() - 7);
    painter.setPen(Qt::white);
    painter.drawRect(1, 1, size.width() - 3, size.height() - 3);
    painter.drawRect(2, 2, size.width() - 5, size.height() - 5);
    return pixmap;
}

// A small triangle pointing up at the swatch above it.
QPixmap swatchMarkPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const qreal middle = size.width() / 2.0;
    painter.drawPolygon(QPolygonF(
        {QPointF(middle, 0), QPointF(size.width(), size.height()), QPointF(0, size.height())}));
    return pixmap;
}

void placeMarker(QLabel& marker, const std::optional<QRect>& place, QPixmap (*picture)(QSize))
{
    marker.setVisible(place.has_value());
    if (!place)
        return;
    // The size test comes before setGeometry(), so the picture is drawn anew only for the first
    // place or a new size.
    if (marker.size() != place->size() || marker.pixmap().isNull())
        marker.setPixmap(picture(place->size()));
    marker.setGeometry(*place);
}

} // namespace

TColorForm::TColorForm(TColor current, QWidget* parent)
    : QDialog(parent)
    , m_palette(colourPalette::picture())
    , m_paletteLabel(new QLabel(this))
    , m_ring(new QLabel(m_paletteLabel))
    , m_swatchMark(new QLabel(m_paletteLabel))
    , m_colourBox(new TColourBox(this))
    , m_newSwatch(swatch())
    , m_currentSwatch(swatch())
    , m_hex(new QLabel(this))
    , m_colour(current)
{
    setWindowTitle(QStringLiteral("Color Editor"));
    setFixedSize(434, 318);
    // The markers are children of this label, which shows the picture unscaled, so positions in
    // the picture place them directly.
    m_paletteLabel->setPixmap(QPixmap::fromImage(m_palette));
    m_paletteLabel->setGeometry(QRect(QPoint(8, 8), colourPalette::size));
    m_paletteLabel->setObjectName(QStringLiteral("palette"));
    m_paletteLabel->installEventFilter(this);
    // A click on a marker is a click on the palette under it.
    for (QLabel* marker : {m_ring, m_swatchMark}) {
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        marker->hide();
    }

    auto* colourCaption = new QLabel(QStringLiteral("Color:"), this);
    colourCaption->setGeometry(236, 12, 60, 18);
    m_colourBox->setGeometry(236, 32, 186, 24);
    connect(m_colourBox, &TColourBox::colourChosen, this, &TColorForm::showColour);
    auto* custom = new QPushButton(QStringLiteral("&Custom..."), this);
    custom->setGeometry(236, 64, 90, 26);
    connect(custom, &QPushButton::clicked, this, &TColorForm::pickCustom);

    (new QLabel(QStringLiteral("New"), this))->setGeometry(236, 108, 80, 18);
    (new QLabel(QStringLiteral("Current"), this))->setGeometry(326, 108, 80, 18);
    // swatch() makes its frames without a parent; from here the dialog owns them.
    m_newSwatch->setParent(this);
    m_newSwatch->move(236, 128);
    m_currentSwatch->setParent(this);
    m_currentSwatch->move(326, 128);
    m_hex->setGeometry(236, 182, 170, 18);
    paintSwatch(*m_currentSwatch, current);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    ok->setGeometry(262, 280, 75, 28);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(347, 280, 75, 28);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because the swatch, hex label, colour box and markers it fills must exist by
    // then.
    showColour(current);
}

void TColorForm::showColour(TColor colour)
{
    m_colour = colour;
    paintSwatch(*m_newSwatch, colour);
    // Eight digits padded with zeros, so 255 reads 000000FF; the unsigned cast keeps a value with
    // the top bit set from showing a minus sign.
    m_hex->setText(
        QStringLiteral("%1").arg(static_cast<quint32>(colour), 8, 16, QChar(u'0')).toUpper());
    m_colourBox->setColour(colour);
    const TPaletteMarks marks = paletteMarks(m_palette, colour);
    placeMarker(*m_ring, marks.ring, ringPicture);
    placeMarker(*m_swatchMark, marks.swatch, swatchMarkPicture);
}

void TColorForm::clickPalette(QPoint point)
{
    if (!m_palette.rect().contains(point))
        return;
    const TColor colour = fromQColor(m_palette.pixelColor(point));
    // Background pixels are no choice: a click there keeps the present colour.
    if (colour == colourPalette::background)
        return;
    showColour(colour);
}

bool TColorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_paletteLabel && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            clickPalette(mouse->position().toPoint());
        // Presses of the other buttons on the palette are swallowed as well, without choosing a
        // colour.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TColorForm::pickCustom()
{
    // An empty result leaves the colour as it was.
    if (const std::optional<TColor> colour = chooseColour(m_colour, this))
        showColour(*colour);
}

std::optional<TColor> editColour(TColor current, QWidget* parent)
{
    TColorForm form(current, parent);
    // nullopt tells a cancelled dialog from an accepted one whose colour did not change.
    if (!execDialog(form))
        return std::nullopt;
    return form.colour();
}
