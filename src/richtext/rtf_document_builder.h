#pragma once

#include "rtf_paragraph.h"

#include <QTextCursor>

class QTextDocument;
class QTextList;

// Turns the paragraphs of a rich-text stream into blocks of a document.
// Paragraphs of the same list kind that follow each other share one list.
class TRtfDocumentBuilder {
public:
    explicit TRtfDocumentBuilder(QTextDocument& document);

    void addParagraph(const TRtfParagraph& paragraph);

    // Twips per document unit: the document lays out at 96 pixels per inch.
    static constexpr double twipsPerUnit = 15.0;

private:
    QTextBlockFormat blockFormat(const TRtfParagraphFormat& format, bool inList) const;
    void joinList(QTextListFormat::Style style, int leftIndent);

    QTextCursor m_cursor;
    bool m_first = true;
    QTextList* m_list = nullptr;
};

// The list kind that a marker text names ("1.", "a)", a bullet), if any.
std::optional<QTextListFormat::Style> listStyleOfMarker(const QString& marker);
