/*
 * Turns text into one painter path of glyph outlines plus the size of the block. Line breaks are
 * first unified, then each paragraph is broken into lines with their widths. Only when all widths
 * are known can the widest line set the block width against which the others are aligned.
 */
#include "text_block_layout.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace {

struct TLaidLine {
    QString text;
    qreal width;
};

QList<TLaidLine> breakIntoLines(const QString& text, const QFont& font, int wrapWidth)
{
    QList<TLaidLine> lines;
    QTextOption option;
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                     : QTextOption::NoWrap);
    const qreal lineWidth = wrapWidth > 0 ? wrapWidth : std::numeric_limits<qreal>::max() / 4;
    for (const QString& paragraph : text.split(u'\n')) {
        // An empty paragraph still takes up a line, so blank lines keep their height.
        if (paragraph.isEmpty()) {
            lines.append({QString(), 0});
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            lines.append(
                {paragraph.mid(line.textStart(), line.textLength()), line.naturalTextWidth()});
        }
        layout.endLayout();
    }
    return lines;
}

// In a block 100 wide, a line of 60 starts at 40 when right aligned, at 20 when centred and
// otherwise at 0.
qreal lineOffset(qreal lineWidth, qreal blockWidth, Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return blockWidth - lineWidth;
    if (alignment & Qt::AlignHCenter)
        return (blockWidth - lineWidth) / 2;
    return 0;
}

} // namespace

TTextBlock layoutTextBlock(const QString& text, const QFont& font, int wrapWidth, int rowPitch,
                           Qt::Alignment lineAlignment)
{
    TTextBlock block;
    // With the default odd-even rule, overlapping outlines would cancel out into holes.
    block.outlines.setFillRule(Qt::WindingFill);
    if (text.isEmpty())
        return block;
    QString singleBreaks = text;
    // The pairs must go first, or each "\r\n" would become two line breaks.
    singleBreaks.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QList<TLaidLine> lines = breakIntoLines(singleBreaks, font, wrapWidth);
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.height();
    const qreal step = std::max<qreal>(1, lineHeight + rowPitch);
    qreal blockWidth = 0;
    for (const TLaidLine& line : lines)
        blockWidth = std::max(blockWidth, line.width);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const TLaidLine& line = lines[index];
        // addText() takes the baseline, so the ascent puts the first line's top at 0.
        const qreal baseline = static_cast<qreal>(index) * step + metrics.ascent();
        block.outlines.addText(lineOffset(line.width, blockWidth, lineAlignment), baseline, font,
                               line.text);
    }
    // The last line adds its height but no pitch: three lines of height 20 with pitch 5 give 2 *
    // 25 + 20 = 70.
    block.size = QSizeF(blockWidth, static_cast<qreal>(lines.size() - 1) * step + lineHeight);
    return block;
}
