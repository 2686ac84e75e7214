#pragma once

#include <QString>
#include <QTextCharFormat>
#include <QTextListFormat>

#include <optional>
#include <vector>

// A paragraph of a rich-text stream as read, before it becomes a block of
// the document. Indents and spacing are in twips (1/1440 inch).
struct TRtfParagraphFormat {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    // Set when the paragraph belongs to a list; a list whose kind the stream
    // leaves open takes it from the marker text.
    bool inList = false;
    std::optional<QTextListFormat::Style> listStyle;
};

struct TRtfRun {
    QString text;
    QTextCharFormat format;
};

struct TRtfParagraph {
    TRtfParagraphFormat format;
    std::vector<TRtfRun> runs;
    // The marker that the stream writes for readers without lists ("1.",
    // a bullet), with the format it was written in.
    TRtfRun marker;
    QTextCharFormat markFormat; // the format of the paragraph mark
};
