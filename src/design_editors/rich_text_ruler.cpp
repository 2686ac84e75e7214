/*
 * Paints a strip with tick marks, a line and three triangles for a paragraph's indents.
 * showIndents keeps the indents and asks for a repaint; paintEvent then places the triangles with
 * the three X methods, which turn twips into whole points and those into pixels.
 */
#include "rich_text_ruler.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int markerWidth = 9;
constexpr int markerHeight = 6;
constexpr int rulerHeight = 26;

// Indents in whole points, as the ruler measures them.
int points(int twips)
{
    // A point is 20 twips, and halves round away from zero: 350 twips are 17.5 points and give 18.
    return static_cast<int>(std::lround(twips / 20.0));
}

int pixels(int points)
{
    // At 96 pixels to 72 points, 18 points give 24 pixels.
    return static_cast<int>(std::lround(points * 4.0 / 3.0));
}

// Tick marks a tab apart, as many as the widest edit needs.
QString tickMarks()
{
    return QStringLiteral("\t|").repeated(100);
}

void drawMarker(QPainter& painter, int x, int top, bool pointingDown)
{
    const int tip = pointingDown ? top + markerHeight : top;
    const int base = pointingDown ? top : top + markerHeight;
    const QPolygon triangle(
        {QPoint(x, base), QPoint(x + markerWidth - 1, base), QPoint(x + markerWidth / 2, tip)});
    painter.drawPolygon(triangle);
}

} // namespace

TRichTextRuler::TRichTextRuler(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TRichTextRuler::showIndents(const TRtfIndents& indents)
{
    if (indents.left == m_indents.left && indents.first == m_indents.first &&
        indents.right == m_indents.right)
        return;
    m_indents = indents;
    update();
}

int TRichTextRuler::firstIndentX() const
{
    // The first line starts at the left indent plus its own offset.
    return pixels(points(m_indents.left + m_indents.first)) + 2;
}

int TRichTextRuler::leftIndentX() const
{
    return pixels(points(m_indents.left)) + 2;
}

int TRichTextRuler::rightIndentX() const
{
    // Counted back from the right edge: without a right indent, in a ruler 400 pixels wide, 6
    // points are 8 pixels and the marker starts at 400 - 8 - 6 = 386.
    return width() - pixels(points(m_indents.right) + 6) - 6;
}

QSize TRichTextRuler::sizeHint() const
{
    return {200, rulerHeight};
}

void TRichTextRuler::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    QFont small = font();
    small.setPixelSize(7);
    painter.setFont(small);
    painter.drawText(QRect(0, 6, width(), 10), Qt::TextExpandTabs | Qt::AlignLeft, tickMarks());
    // 26 - 6 - 3 = 17, so the lower markers reach from 18 to 24 and fit under the line.
    const int line = rulerHeight - markerHeight - 3;
    painter.drawLine(0, line, width(), line);
    painter.setBrush(palette().color(QPalette::Button));
    drawMarker(painter, firstIndentX(), 0, true);
    drawMarker(painter, leftIndentX(), line + 1, false);
    drawMarker(painter, rightIndentX(), line + 1, false);
}
