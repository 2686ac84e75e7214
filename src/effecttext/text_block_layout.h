#pragma once

#include <QFont>
#include <QPainterPath>
#include <QSizeF>

// A text laid out as glyph outlines: the lines one under another, each
// aligned within the block's width. The block's top left is at 0,0; its size
// counts every line's full height (ascent and descent), not just the ink.
struct TTextBlock {
    QPainterPath outlines;
    QSizeF size;
};

// Lays out `text`; line breaks start new lines. With wrapWidth above 0, longer
// lines wrap at word boundaries (or anywhere inside a word longer than the
// width). rowPitch adds pixels between lines (it may be negative, though
// lines never step by less than one pixel). Only the horizontal part of
// lineAlignment counts.
TTextBlock layoutTextBlock(const QString& text, const QFont& font, int wrapWidth, int rowPitch,
                           Qt::Alignment lineAlignment);
