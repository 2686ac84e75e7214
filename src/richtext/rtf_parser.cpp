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

TRtfParser::TRtfParser(const QByteArray& stream, QTextDocument& document)
    : tokenizer_(stream)
    , builder_(document)
    , budget_(maxOutput)
    , documentCodePage_(defaultCodePage)
{
    groups_.emplace_back();
}

void TRtfParser::run()
{
    for (TRtfToken token = tokenizer_.next(); token.kind != TRtfToken::End && !stopped_;
         token = tokenizer_.next())
        handle(token);
    finish();
}

void TRtfParser::handle(const TRtfToken& token)
{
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
        const qsizetype skipped = std::min<qsizetype>(unicodeFallbackLeft_, token.word.size());
        unicodeFallbackLeft_ -= static_cast<int>(skipped);
        addBytes(token.word.mid(skipped));
        break;
    }
    case TRtfToken::End:
        break;
    }
}

bool TRtfParser::skipsFallback()
{
    if (unicodeFallbackLeft_ == 0)
        return false;
    --unicodeFallbackLeft_;
    return true;
}

void TRtfParser::openGroup()
{
    unicodeFallbackLeft_ = 0;
    // Groups beyond the limit share the deepest state, so their text still
    // shows.
    if (ignoredDepth_ > 0 || groups_.size() >= maxDepth) {
        ++ignoredDepth_;
        return;
    }
    Group inner = top();
    inner.starred = false;
    groups_.push_back(inner);
}

void TRtfParser::closeGroup()
{
    unicodeFallbackLeft_ = 0;
    if (ignoredDepth_ > 0) {
        --ignoredDepth_;
        return;
    }
    // The outermost group stays: text after a stray brace is still read.
    if (groups_.size() == 1)
        return;
    const Group closed = top();
    groups_.pop_back();
    if (closed.destination == Destination::FontTable && top().destination != Destination::FontTable)
        addFontTableText(QStringLiteral(";"));
    // A list definition describes the paragraph of the group around it.
    if (closed.destination == Destination::ListDefinition &&
        top().destination != Destination::ListDefinition)
        top().paragraph = closed.paragraph;
}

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
    bytes_ += bytes;
}

void TRtfParser::flushBytes()
{
    if (bytes_.isEmpty())
        return;
    const QString text = decodeCodePage(bytes_, currentCodePage());
    bytes_.clear();
    addText(text);
}

int TRtfParser::currentCodePage() const
{
    const int charset = top().destination == Destination::FontTable
                            ? fontEntryFont_.charset
                            : fonts_.value(top().character.font).charset;
    return codePageOfCharset(charset).value_or(documentCodePage_);
}

bool TRtfParser::spend(qsizetype amount)
{
    budget_ -= amount;
    if (budget_ < 0)
        stopped_ = true;
    return !stopped_;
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
        paragraph_.format = top().paragraph;
        paragraph_.markFormat = format;
        if (!paragraph_.runs.empty() && paragraph_.runs.back().format == format)
            paragraph_.runs.back().text += text;
        else
            paragraph_.runs.push_back({text, format});
        break;
    }
    case Destination::ListMarker:
        if (!spend(text.size()))
            return;
        paragraph_.marker.text += text;
        paragraph_.marker.format = charFormat();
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

void TRtfParser::addFontTableText(const QString& text)
{
    for (const QChar c : text) {
        if (c != u';') {
            if (fontEntryFont_.name.size() < 256)
                fontEntryFont_.name += c;
            continue;
        }
        fontEntryFont_.name = fontEntryFont_.name.trimmed();
        if (fontEntry_ >= 0 && !fontEntryFont_.name.isEmpty())
            fonts_.insert(fontEntry_, fontEntryFont_);
        fontEntry_ = -1;
        fontEntryFont_ = {};
    }
}

void TRtfParser::addColourTableText(const QString& text)
{
    for (const QChar c : text) {
        if (c != u';')
            continue;
        colours_.push_back(colourSet_ ? QColor(colourParts_[0], colourParts_[1], colourParts_[2])
                                      : QColor());
        colourParts_[0] = colourParts_[1] = colourParts_[2] = 0;
        colourSet_ = false;
    }
}

QTextCharFormat TRtfParser::charFormat() const
{
    const Character& c = top().character;
    QTextCharFormat format;
    const int fontNumber = c.font >= 0 ? c.font : defaultFont_;
    if (const auto font = fonts_.constFind(fontNumber); font != fonts_.constEnd())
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
    const auto colourAt = [this](int index) {
        return index > 0 && static_cast<std::size_t>(index) < colours_.size()
                   ? colours_[static_cast<std::size_t>(index)]
                   : QColor();
    };
    if (const QColor colour = colourAt(c.colour); colour.isValid())
        format.setForeground(colour);
    if (const QColor colour = colourAt(c.highlight); colour.isValid())
        format.setBackground(colour);
    return format;
}

void TRtfParser::endParagraph()
{
    if (!inTextDestination() || !spend(1))
        return;
    paragraph_.format = top().paragraph;
    paragraph_.markFormat = charFormat();
    builder_.addParagraph(paragraph_);
    paragraph_ = {};
    paragraphEnded_ = true;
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
    if (paragraphEnded_ && paragraph_.runs.empty() && paragraph_.marker.text.isEmpty())
        return;
    builder_.addParagraph(paragraph_);
}
