/*
 * Turns a text document into RTF in two passes. The first, in the constructor of TRtfTables,
 * gathers the fonts and colours, because the header has to list them before the text can refer to
 * them by number. The second, in TRtfWriter::write(), appends to m_out the header and then, block
 * by block, the paragraph format, a list marker where there is one, and the text runs with their
 * character formats. Paragraph and character formats start from a reset word, so nothing carries
 * over from what was written before.
 */
#include "rtf_writer.h"

#include "rtf_code_page.h"
#include "rtf_indents.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

namespace {

// The fonts and colours a document uses, numbered in order of first use.
struct TRtfTables {
    // A font's index here is its number in the \f words.
    QStringList fonts;
    QList<QColor> colours; // entry 0, the automatic colour, is implied

    explicit TRtfTables(const QTextDocument& document);
    int fontNumber(const QTextCharFormat& format) const;
    int colourNumber(const QBrush& brush) const;

private:
    void collect(const QTextCharFormat& format);
};

// An unset brush still reports black as its colour, so the style has to decide.
bool hasColour(const QBrush& brush)
{
    return brush.style() != Qt::NoBrush;
}

TRtfTables::TRtfTables(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The block's own format counts as well, because writeBlock() writes it for an empty
        // paragraph.
        collect(block.charFormat());
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            collect(fragment.fragment().charFormat());
    }
}

void TRtfTables::collect(const QTextCharFormat& format)
{
    // Only the first family is kept, and fontNumber() looks up the same one; a value already
    // listed keeps its number.
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !fonts.contains(families.first()))
        fonts += families.first();
    for (const QBrush& brush : {format.foreground(), format.background()})
        if (hasColour(brush) && !colours.contains(brush.color()))
            colours += brush.color();
}

int TRtfTables::fontNumber(const QTextCharFormat& format) const
{
    const QStringList families = format.fontFamilies().toStringList();
    // -1 stands for no family, and writeCharFormat() then writes no \f word.
    return families.isEmpty() ? -1 : static_cast<int>(fonts.indexOf(families.first()));
}

int TRtfTables::colourNumber(const QBrush& brush) const
{
    // The first colour collected is number 1, since entry 0 is the automatic colour; 0 is also the
    // answer for an unset brush.
    return hasColour(brush) ? static_cast<int>(colours.indexOf(brush.color())) + 1 : 0;
}

// Characters as the format writes them: ASCII as is, the three markup
// characters escaped, the rest as Windows-1252 bytes or Unicode words.
QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == u'\t') {
            // The blank ends the control word; without it a following "x" would make the word
            // \tabx.
            out += "\\tab ";
        } else if (u == 0x2028) {
            // Qt keeps a line break within a paragraph as the character U+2028.
            out += "\\line ";
        } else if (u == 0x00A0) {
            out += "\\~";
        } else if (u == QChar::ObjectReplacementCharacter || u < 0x20) {
            // The tab is below 0x20 too, so its test has to come before this one.
            continue; // images and control characters are no text of the stream
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (const auto byte = windows1252Byte(u)) {
            // The format wants exactly two hex digits: é, byte 0xE9, becomes \'e9.
            out += "\\'" + QByteArray::number(*byte, 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
    }
    return out;
}

class TRtfWriter {
public:
    explicit TRtfWriter(const QTextDocument& document)
        : m_document(document)
        , m_tables(document)
    {
    }

    // Meant for one call per object: m_out is not cleared, so a second call would append a second
    // stream.
    QByteArray write();

private:
    void writeHeader();
    void writeBlock(const QTextBlock& block);
    void writeParagraphFormat(const QTextBlock& block);
    void writeListMarker(const QTextBlock& block);
    void writeCharFormat(const QTextCharFormat& format);

    const QTextDocument& m_document;
    const TRtfTables m_tables;
    QByteArray m_out;
};

QByteArray TRtfWriter::write()
{
    writeHeader();
    // A block's length counts its separator, so the test for 1 below means an empty paragraph; a
    // document of a single empty block gets no mark.
    const QTextBlock last = m_document.lastBlock();
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        writeBlock(block);
        // The mark separates paragraphs: three blocks give two marks.
        if (block != last)
            m_out += "\\par\r\n";
    }
    // A reader drops the empty paragraph after the last mark, so an empty
    // last paragraph needs a mark of its own.
    if (last.length() == 1 && last != m_document.begin())
        m_out += "\\par";
    m_out += "}\r\n";
    return m_out;
}

void TRtfWriter::writeHeader()
{
    // Font names go through escaped() as well, so a brace in a name cannot end its group.
    m_out += "{\\rtf1\\ansi\\ansicpg1252";
    m_out += "{\\fonttbl";
    for (qsizetype i = 0; i < m_tables.fonts.size(); ++i)
        m_out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " +
                 escaped(m_tables.fonts[i]) + ";}";
    // The lone semicolon is entry 0, the automatic colour.
    m_out += "}\r\n{\\colortbl ;";
    for (const QColor& colour : m_tables.colours)
        m_out += "\\red" + QByteArray::number(colour.red()) + "\\green" +
                 QByteArray::number(colour.green()) + "\\blue" + QByteArray::number(colour.blue()) +
                 ';';
    m_out += "}\r\n\\uc1";
}

void TRtfWriter::writeBlock(const QTextBlock& block)
{
    // This has to come before the list marker, because \pard resets the paragraph's numbering too.
    writeParagraphFormat(block);
    if (block.textList() != nullptr)
        writeListMarker(block);
    QTextCharFormat written;
    // A run with an empty format equals the initial `written`; the flag makes it write its \plain
    // all the same, or it would take on the format of the paragraph before.
    bool first = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (first || fragment.charFormat() != written) {
            writeCharFormat(fragment.charFormat());
            written = fragment.charFormat();
            first = false;
        }
        m_out += escaped(fragment.text());
    }
    // An empty paragraph keeps the height of its mark.
    if (first)
        writeCharFormat(block.charFormat());
}

void TRtfWriter::writeParagraphFormat(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    m_out += "\\pard";
    // The alignment can hold vertical flags too, so they are masked out; with no horizontal flag
    // the paragraph is written as left-aligned.
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        m_out += "\\qc";
    else if (horizontal & Qt::AlignRight)
        m_out += "\\qr";
    else if (horizontal & Qt::AlignJustify)
        m_out += "\\qj";
    else
        m_out += "\\ql";
    const TRtfIndents indents = paragraphIndents(block);
    // The values are in twips, and zeros are written too. What follows the last number starts with
    // a backslash or a brace, so no blank is needed to end it.
    const std::pair<const char*, int> words[] = {{"\\fi", indents.first},
                                                 {"\\li", indents.left},
                                                 {"\\ri", indents.right},
                                                 {"\\sb", twipsOf(format.topMargin())},
                                                 {"\\sa", twipsOf(format.bottomMargin())}};
    for (const auto& [word, value] : words)
        m_out += word + QByteArray::number(value);
}

void TRtfWriter::writeListMarker(const QTextBlock& block)
{
    const QTextList& list = *block.textList();
    const QTextListFormat::Style style = list.format().style();
    struct Kind {
        QTextListFormat::Style style;
        const char* word;
    };
    // Styles not listed here, the bullet shapes among them, fall back to the bullet level.
    static constexpr Kind kinds[] = {
        {QTextListFormat::ListDecimal, "\\pnlvlbody\\pndec"},
        {QTextListFormat::ListLowerAlpha, "\\pnlvlbody\\pnlcltr"},
        {QTextListFormat::ListUpperAlpha, "\\pnlvlbody\\pnucltr"},
        {QTextListFormat::ListLowerRoman, "\\pnlvlbody\\pnlcrm"},
        {QTextListFormat::ListUpperRoman, "\\pnlvlbody\\pnucrm"},
    };
    QByteArray level = "\\pnlvlblt";
    for (const Kind& kind : kinds)
        if (kind.style == style)
            level = kind.word;
    const bool bullet = level == "\\pnlvlblt";
    // The third item of a decimal list with the usual full stop gives {\pntext
    // 3.\tab}{\*\pn\pnlvlbody\pndec\pnindent0{\pntxta.}}. The first group is plain text for
    // readers without list support, which skip the second because of its \*. Byte 95 is the bullet
    // in Windows-1252.
    const QByteArray marker = bullet ? QByteArray("\\'95") : escaped(list.itemText(block));
    m_out += "{\\pntext " + marker + "\\tab}{\\*\\pn" + level + "\\pnindent0";
    m_out += bullet ? "{\\pntxtb\\'95}}" : "{\\pntxta.}}";
}

void TRtfWriter::writeCharFormat(const QTextCharFormat& format)
{
    // After this reset only the properties that are set need a word, and none has to be switched
    // off.
    m_out += "\\plain";
    if (const int font = m_tables.fontNumber(format); font >= 0)
        m_out += "\\f" + QByteArray::number(font);
    // \fs counts half points: 10.5 points become \fs21. A format without a point size reports 0
    // and gets no word.
    if (format.fontPointSize() > 0)
        m_out += "\\fs" + QByteArray::number(std::lround(format.fontPointSize() * 2));
    if (format.fontWeight() >= QFont::Bold)
        m_out += "\\b";
    if (format.fontItalic())
        m_out += "\\i";
    if (format.fontUnderline())
        m_out += "\\ul";
    if (format.fontStrikeOut())
        m_out += "\\strike";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        m_out += "\\super";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        m_out += "\\sub";
    if (const int colour = m_tables.colourNumber(format.foreground()); colour > 0)
        m_out += "\\cf" + QByteArray::number(colour);
    if (const int colour = m_tables.colourNumber(format.background()); colour > 0)
        m_out += "\\highlight" + QByteArray::number(colour);
    // The blank ends the last control word; without it, bold text starting with "0" would read as
    // \b0, which switches bold off.
    m_out += ' ';
}

} // namespace

QByteArray writeRichText(const QTextDocument& document)
{
    return TRtfWriter(document).write();
}
