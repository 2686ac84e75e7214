#include "colour_editor.h"

#include "colour_choice.h"
#include "services/dialog_service.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr QSize paletteSize{209, 187};
constexpr int greyStripTop = 154;

// A palette of hues across and lightness down, a strip of greys below, and
// a white and a black swatch at the bottom right, on the background colour.
QImage makePalette()
{
    QImage image(paletteSize, QImage::Format_RGB32);
    image.fill(toQColor(TColorForm::paletteBackground));
    QPainter painter(&image);
    constexpr int cell = 8;
    for (int row = 0; row < 18; ++row)
        for (int column = 0; column < 25; ++column) {
            const QColor colour =
                QColor::fromHsv(column * 359 / 25, 255 - row * 6, 255 - std::max(0, row - 9) * 22);
            painter.fillRect(4 + column * cell, 4 + row * cell, cell - 1, cell - 1, colour);
        }
    for (int step = 0; step < 16; ++step) {
        const int level = step * 255 / 15;
        painter.fillRect(35 + step * 8, greyStripTop + 4, 7, 22, QColor(level, level, level));
    }
    painter.fillRect(180, greyStripTop + 4, 12, 22, Qt::white);
    painter.fillRect(194, greyStripTop + 4, 12, 22, Qt::black);
    return image;
}

QFrame* swatch()
{
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    frame->setFixedSize(60, 40);
    return frame;
}

void paintSwatch(QFrame& frame, TColor colour)
{
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    frame.setPalette(palette);
}

} // namespace

TColorForm::TColorForm(TColor current, QWidget* parent)
    : QDialog(parent)
    , m_palette(makePalette())
    , m_paletteLabel(new QLabel(this))
    , m_marker(new QLabel(m_paletteLabel))
    , m_colourBox(new QComboBox(this))
    , m_newSwatch(swatch())
    , m_currentSwatch(swatch())
    , m_hex(new QLabel(this))
    , m_colour(current)
{
    setWindowTitle(QStringLiteral("Color Editor"));
    setFixedSize(434, 318);
    m_paletteLabel->setPixmap(QPixmap::fromImage(m_palette));
    m_paletteLabel->setGeometry(8, 8, paletteSize.width(), paletteSize.height());
    m_paletteLabel->installEventFilter(this);
    m_marker->setFixedSize(14, 14);
    m_marker->setStyleSheet(QStringLiteral("border: 2px solid white; outline: 1px solid black;"));
    m_marker->hide();

    auto* colourCaption = new QLabel(QStringLiteral("Color:"), this);
    colourCaption->setGeometry(228, 8, 60, 20);
    m_colourBox->setGeometry(228, 28, 198, 24);
    for (const QString& name : colourIdents())
        m_colourBox->addItem(name);
    connect(m_colourBox, &QComboBox::activated, this, [this](int index) {
        TColor colour = clBlack;
        if (identToColour(m_colourBox->itemText(index), colour))
            showColour(colour);
    });
    auto* custom = new QPushButton(QStringLiteral("&Custom..."), this);
    custom->setGeometry(228, 60, 90, 26);
    connect(custom, &QPushButton::clicked, this, &TColorForm::pickCustom);

    m_newSwatch->setParent(this);
    m_newSwatch->move(228, 120);
    m_currentSwatch->setParent(this);
    m_currentSwatch->move(296, 120);
    (new QLabel(QStringLiteral("New"), this))->setGeometry(228, 100, 60, 18);
    (new QLabel(QStringLiteral("Current"), this))->setGeometry(296, 100, 60, 18);
    m_hex->setGeometry(228, 166, 140, 18);
    paintSwatch(*m_currentSwatch, current);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    ok->setGeometry(262, 280, 75, 28);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(347, 280, 75, 28);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    showColour(current);
}

void TColorForm::showColour(TColor colour)
{
    m_colour = colour;
    paintSwatch(*m_newSwatch, colour);
    m_hex->setText(
        QStringLiteral("%1").arg(static_cast<quint32>(colour), 8, 16, QChar(u'0')).toUpper());
    QString name;
    m_colourBox->setCurrentIndex(colourToIdent(colour, name) ? m_colourBox->findText(name) : -1);
    // The first pixel of the colour, row by row from the top.
    const QRgb wanted = toQColor(colour).rgb();
    for (int y = 0; y < m_palette.height(); ++y)
        for (int x = 0; x < m_palette.width(); ++x)
            if (colour >= 0 && m_palette.pixel(x, y) == wanted) {
                const bool large = x >= 35 && x <= 174 && y >= greyStripTop;
                m_marker->setFixedSize(large ? QSize(18, 18) : QSize(14, 14));
                m_marker->move(large ? x - 8 : x - 5, y - 1);
                m_marker->setVisible(large || y <= 152 || colour == clWhite || colour == clBlack);
                return;
            }
    m_marker->hide();
}

void TColorForm::clickPalette(QPoint point)
{
    if (!m_palette.rect().contains(point))
        return;
    const TColor colour = fromQColor(m_palette.pixelColor(point));
    if (colour == paletteBackground)
        return;
    showColour(colour);
}

bool TColorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_paletteLabel && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            clickPalette(mouse->position().toPoint());
        // Presses of the other mouse buttons on the palette end here as well, without effect.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TColorForm::pickCustom()
{
    if (const std::optional<TColor> colour = chooseColour(m_colour, this))
        showColour(*colour);
}

std::optional<TColor> editColour(TColor current, QWidget* parent)
{
    TColorForm form(current, parent);
    if (!execDialog(form))
        return std::nullopt;
    return form.colour();
}
