/*
 * Pulls tokens one at a time and turns them into paragraphs for the builder. Control words change
 * the group on top of a stack, while text and hex bytes gather in m_bytes and are decoded when
 * another kind of token arrives. Decoded text goes where the top group's destination says: into
 * the current paragraph, its marker, the font or colour table, or nowhere. A paragraph mark hands
 * the gathered paragraph to the builder, and finish() hands over what is left.
 */
#include "rtf_parser.h"

#include "rtf_code_page.h"

#include <QTextDocument>

namespace {

// Word processors nest a few levels deep; anything beyond this is damage
// or an attack on the stack.
constexpr std::size_t maxDepth = 200;
// Characters and paragraphs one stream may add to a document.
constexpr qsizetype maxOutput = qsizetype(1) << 22;

// Characters that a document would take as structure (paragraph and frame
// marks, objects) or that show nothing are no text of the stream.
bool isShown(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 || u == u'\t') && u != QChar::ParagraphSeparator && u != 0xFDD0 &&
           u != 0xFDD1 && u != QChar::ObjectReplacementCharacter && u != 0xFFFF;
}

} // namespace

// The builder empties the document on construction, so its old content is gone before run() is
// called.
TRtfParser::TRtfParser(const QByteArray& stream, QTextDocument& document)
    : m_tokenizer(stream)
    , m_builder(document)
    , m_budget(maxOutput)
    , m_documentCodePage(defaultCodePage)
{
    // The outermost group is never popped, which keeps top() valid even for a stream without
    // braces.
    m_groups.emplace_back();
}

void TRtfParser::run()
{
    for (TRtfToken token = m_tokenizer.next(); token.kind != TRtfToken::End && !m_stopped;
         token = m_tokenizer.next())
        handle(token);
    // Runs after a stop too, so the text read before the budget ran out is kept.
    finish();
}

void TRtfParser::handle(const TRtfToken& token)
{
    // Bytes must be decoded before a word or brace changes the font, destination or code page they
    // belong to. Adjacent text and hex bytes stay together, so that a multi-byte character is
    // decoded whole.
    if (token.kind != TRtfToken::Text && token.kind != TRtfToken::HexByte)
        flushBytes();
    switch (token.kind) {
    case TRtfToken::GroupStart:
        openGroup();
        break;
    case TRtfToken::GroupEnd:
        closeGroup();
        break;
    case TRtfToken::ControlWord:
        if (!skipsFallback())
            controlWord(token);
        break;
    case TRtfToken::ControlSymbol:
        if (!skipsFallback())
            controlSymbol(token.symbol);
        break;
    case TRtfToken::HexByte:
        if (!skipsFallback())
            addBytes(QByteArray(1, static_cast<char>(token.byte)));
        break;
    case TRtfToken::Text: {
        // The fallback of a Unicode character counts its bytes one by one.
        const qsizetype skipped = std::min<qsizetype>(m_unicodeFallbackLeft, token.word.size());
        // With one left, "?abc" adds only "abc".
        m_unicodeFallbackLeft -= static_cast<int>(skipped);
        addBytes(token.word.mid(skipped));
        break;
    }
    case TRtfToken::End:
        break;
    }
}

bool TRtfParser::skipsFallback()
{
    if (m_unicodeFallbackLeft == 0)
        return false;
    --m_unicodeFallbackLeft;
    return true;
}

void TRtfParser::openGroup()
{
    m_unicodeFallbackLeft = 0;
    // Groups beyond the limit share the deepest state, so their text still
    // shows.
    if (m_ignoredDepth > 0 || m_groups.size() >= maxDepth) {
        ++m_ignoredDepth;
        return;
    }
    Group inner = top();
    inner.starred = false;
    m_groups.push_back(inner);
}

void TRtfParser::closeGroup()
{
    m_unicodeFallbackLeft = 0;
    if (m_ignoredDepth > 0) {
        --m_ignoredDepth;
        return;
    }
    // The outermost group stays: text after a stray brace is still read.
    if (m_groups.size() == 1)
        return;
    // A copy, since pop_back() destroys the group that top() refers to.
    const Group closed = top();
    m_groups.pop_back();
    // Ends a last entry written without a semicolon; after a complete entry this stores nothing,
    // as none is open.
    if (closed.destination == Destination::FontTable && top().destination != Destination::FontTable)
        addFontTableText(QStringLiteral(";"));
    // A list definition describes the paragraph of the group around it.
    if (closed.destination == Destination::ListDefinition &&
        top().destination != Destination::ListDefinition)
        top().paragraph = closed.paragraph;
}

// Looks for an action first, then for a special character. Other words are ignored unless \* came
// before, which drops the rest of the group.
void TRtfParser::controlWord(const TRtfToken& token)
{
    const auto action = actions().constFind(token.word);
    if (action != actions().constEnd()) {
        (this->*action.value())(token);
    } else if (const auto special = specialCharacters().constFind(token.word);
               special != specialCharacters().constEnd()) {
        addText(special.value());
    } else if (top().starred) {
        top().destination = Destination::Skipped;
    }
    // \* holds for one control word only.
    top().starred = false;
}

void TRtfParser::controlSymbol(char symbol)
{
    switch (symbol) {
    case '*':
        top().starred = true;
        break;
    case '~':
        addText(QStringLiteral("\u00a0"));
        break;
    case '_':
        addText(QStringLiteral("\u2011"));
        break;
    default:
        // \- (optional hyphen), \: (index entry), \| (formula) show nothing.
        break;
    }
}

void TRtfParser::addBytes(const QByteArray& bytes)
{
    m_bytes += bytes;
}

void TRtfParser::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const QString text = decodeCodePage(m_bytes, currentCodePage());
    m_bytes.clear();
    addText(text);
}

// Names in the font table are decoded by the charset of their own entry, other text by that of the
// selected font. A charset without a code page falls back to the document's.
int TRtfParser::currentCodePage() const
{
    const int charset = top().destination == Destination::FontTable
                            ? m_fontEntryFont.charset
                            : m_fonts.value(top().character.font).charset;
    return codePageOfCharset(charset).value_or(m_documentCodePage);
}

// False once the budget is overdrawn, and for good: the text that crosses the limit is dropped
// whole and run() stops.
bool TRtfParser::spend(qsizetype amount)
{
    m_budget -= amount;
    if (m_budget < 0)
        m_stopped = true;
    return !m_stopped;
}

void TRtfParser::addText(const QString& raw)
{
    QString text = raw;
    text.removeIf([](QChar c) { return !isShown(c); });
    switch (top().destination) {
    case Destination::Text: {
        if (!spend(text.size()))
            return;
        const QTextCharFormat format = charFormat();
        // Until its mark, a paragraph has the format in effect at its text.
        m_paragraph.format = top().paragraph;
        m_paragraph.markFormat = format;
        // Text arrives in pieces, cut at each control word, so pieces of equal format are joined
        // into one run.
        if (!m_paragraph.runs.empty() && m_paragraph.runs.back().format == format)
            m_paragraph.runs.back().text += text;
        else
            m_paragraph.runs.push_back({text, format});
        break;
    }
    case Destination::ListMarker:
        if (!spend(text.size()))
            return;
        m_paragraph.marker.text += text;
        m_paragraph.marker.format = charFormat();
        break;
    case Destination::FontTable:
        addFontTableText(text);
        break;
    case Destination::ColourTable:
        addColourTableText(text);
        break;
    case Destination::Skipped:
    case Destination::ListDefinition:
    case Destination::Object:
        break;
    }
}

// Gathers a name until a semicolon stores it under the number set by \f. An entry without a number
// or name is discarded, and names stop growing at 256 characters.
void TRtfParser::addFontTableText(const QString& text)
{
    for (const QChar c : text) {
        if (c != u';') {
            if (m_fontEntryFont.name.size() < 256)
                m_fontEntryFont.name += c;
            continue;
        }
        m_fontEntryFont.name = m_fontEntryFont.name.trimmed();
        if (m_fontEntry >= 0 && !m_fontEntryFont.name.isEmpty())
            m_fonts.insert(m_fontEntry, m_fontEntryFont);
        m_fontEntry = -1;
        m_fontEntryFont = {};
    }
}

void TRtfParser::addColourTableText(const QString& text)
{
    for (const QChar c : text) {
        if (c != u';')
            continue;
        // An entry without components becomes an invalid colour: ";\red255;" gives none at index 0
        // and (255, 0, 0) at index 1.
        m_colours.push_back(
            m_colourSet ? QColor(m_colourParts[0], m_colourParts[1], m_colourParts[2]) : QColor());
        m_colourParts[0] = m_colourParts[1] = m_colourParts[2] = 0;
        m_colourSet = false;
    }
}

// Resolves font and colour numbers against the tables read so far, so text that comes before its
// table gets neither.
QTextCharFormat TRtfParser::charFormat() const
{
    const Character& c = top().character;
    QTextCharFormat format;
    const int fontNumber = c.font >= 0 ? c.font : m_defaultFont;
    if (const auto font = m_fonts.constFind(fontNumber); font != m_fonts.constEnd())
        format.setFontFamilies({font->name});
    format.setFontPointSize(c.halfPoints / 2.0);
    if (c.bold)
        format.setFontWeight(QFont::Bold);
    if (c.italic)
        format.setFontItalic(true);
    if (c.underline)
        format.setFontUnderline(true);
    if (c.strikeOut)
        format.setFontStrikeOut(true);
    if (c.vertical != QTextCharFormat::AlignNormal)
        format.setVerticalAlignment(c.vertical);
    // Index 0 and numbers outside the table give an invalid colour, which leaves the format
    // untouched.
    const auto colourAt = [this](int index) {
        return index > 0 && static_cast<std::size_t>(index) < m_colours.size()
                   ? m_colours[static_cast<std::size_t>(index)]
                   : QColor();
    };
    if (const QColor colour = colourAt(c.colour); colour.isValid())
        format.setForeground(colour);
    if (const QColor colour = colourAt(c.highlight); colour.isValid())
        format.setBackground(colour);
    return format;
}

// Spends one even for an empty paragraph, so that a stream of bare marks also reaches the limit.
void TRtfParser::endParagraph()
{
    if (!inTextDestination() || !spend(1))
        return;
    // The state at the mark overrides the one noted with the last text.
    m_paragraph.format = top().paragraph;
    m_paragraph.markFormat = charFormat();
    m_builder.addParagraph(m_paragraph);
    m_paragraph = {};
    m_paragraphEnded = true;
}

bool TRtfParser::inTextDestination() const
{
    return top().destination == Destination::Text;
}

void TRtfParser::finish()
{
    flushBytes();
    // The paragraph after the last paragraph mark is only kept when it holds
    // something: streams end their last paragraph with a mark.
    if (m_paragraphEnded && m_paragraph.runs.empty() && m_paragraph.marker.text.isEmpty())
        return;
    // A stream without any paragraph mark still yields one paragraph, even an empty one.
    m_builder.addParagraph(m_paragraph);
}
