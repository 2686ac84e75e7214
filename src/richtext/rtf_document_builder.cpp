#include "rtf_document_builder.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QTextList>

TRtfDocumentBuilder::TRtfDocumentBuilder(QTextDocument& document)
    : m_cursor(&document)
{
    document.clear();
    m_cursor.movePosition(QTextCursor::Start);
}

void TRtfDocumentBuilder::addParagraph(const TRtfParagraph& paragraph)
{
    std::optional<QTextListFormat::Style> style = paragraph.format.listStyle;
    if (paragraph.format.inList && !style)
        style = listStyleOfMarker(paragraph.marker.text).value_or(QTextListFormat::ListDisc);
    if (!style)
        style = listStyleOfMarker(paragraph.marker.text);
    const bool inList = style.has_value();

    const QTextBlockFormat format = blockFormat(paragraph.format, inList);
    if (m_first) {
        m_cursor.setBlockFormat(format);
        m_cursor.setBlockCharFormat(paragraph.markFormat);
        m_first = false;
    } else {
        m_cursor.insertBlock(format, paragraph.markFormat);
    }
    if (inList)
        joinList(*style, paragraph.format.leftIndent);
    else
        m_list = nullptr;
    // A marker that names no list kind is plain text of the paragraph.
    if (!inList && !paragraph.marker.text.isEmpty())
        m_cursor.insertText(paragraph.marker.text, paragraph.marker.format);
    for (const TRtfRun& run : paragraph.runs)
        m_cursor.insertText(run.text, run.format);
}

QTextBlockFormat TRtfDocumentBuilder::blockFormat(const TRtfParagraphFormat& format,
                                                  bool inList) const
{
    QTextBlockFormat block;
    block.setAlignment(format.alignment);
    block.setLeftMargin(format.leftIndent / twipsPerUnit);
    block.setRightMargin(format.rightIndent / twipsPerUnit);
    // In a list the hanging first line is the room of the marker, which the
    // list draws itself.
    block.setTextIndent(inList ? 0.0 : format.firstIndent / twipsPerUnit);
    block.setTopMargin(format.spaceBefore / twipsPerUnit);
    block.setBottomMargin(format.spaceAfter / twipsPerUnit);
    return block;
}

void TRtfDocumentBuilder::joinList(QTextListFormat::Style style, int leftIndent)
{
    if (m_list != nullptr && m_list->format().style() == style) {
        m_list->add(m_cursor.block());
        return;
    }
    QTextListFormat format;
    format.setStyle(style);
    // Without a left indent the marker would have no room before the text.
    format.setIndent(leftIndent > 0 ? 0 : 1);
    m_list = m_cursor.createList(format);
}

std::optional<QTextListFormat::Style> listStyleOfMarker(const QString& marker)
{
    const QString mark = marker.trimmed();
    if (mark.isEmpty())
        return std::nullopt;
    // Bullets as word processors write them: the bullet itself, the middle
    // dot of a symbol font, its private-use form, the "o" and square of the
    // lower levels.
    static const QString bullets = QStringLiteral("\u2022\u00b7\uf0b7\u00a7\uf0a7o\u25aa\u25cf-*");
    if (mark.size() == 1 && bullets.contains(mark[0]))
        return QTextListFormat::ListDisc;
    static const QRegularExpression decimal(QStringLiteral("^\\d+[.)]?$"));
    static const QRegularExpression lowerAlpha(QStringLiteral("^[a-z][.)]$"));
    static const QRegularExpression upperAlpha(QStringLiteral("^[A-Z][.)]$"));
    static const QRegularExpression lowerRoman(QStringLiteral("^[ivxlc]+[.)]$"));
    static const QRegularExpression upperRoman(QStringLiteral("^[IVXLC]+[.)]$"));
    if (decimal.match(mark).hasMatch())
        return QTextListFormat::ListDecimal;
    if (lowerAlpha.match(mark).hasMatch())
        return QTextListFormat::ListLowerAlpha;
    if (upperAlpha.match(mark).hasMatch())
        return QTextListFormat::ListUpperAlpha;
    if (lowerRoman.match(mark).hasMatch())
        return QTextListFormat::ListLowerRoman;
    if (upperRoman.match(mark).hasMatch())
        return QTextListFormat::ListUpperRoman;
    return std::nullopt;
}
