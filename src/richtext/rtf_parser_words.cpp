/*
 * Gives each control word its effect. Two tables map names to member functions or to single
 * characters, and controlWord() looks words up in them. Formatting and destination words change
 * only the group on top of the stack, so their effect ends with that group, while font and colour
 * table words fill the entry being read. Character formats apply from the next text on, paragraph
 * formats to the whole paragraph, by the values at its mark.
 */
#include "rtf_parser.h"

#include "rtf_code_page.h"

#include <algorithm>

namespace {

// Indents beyond a page's width are damage; they are held to this many
// twips so that layout stays sane.
constexpr int maxIndent = 31680; // 22 inches

// Negative values are allowed, as a hanging first line needs them: \fi-360 stays -360, while
// \li99999 becomes 31680.
int indentOf(const TRtfToken& token)
{
    return std::clamp(token.parameter, -maxIndent, maxIndent);
}

// A toggle word without a parameter or with one other than 0 switches on.
bool switchesOn(const TRtfToken& token)
{
    // \b and \b1 switch on, \b0 switches off.
    return !token.hasParameter || token.parameter != 0;
}

} // namespace

const QHash<QByteArray, TRtfParser::Action>& TRtfParser::actions()
{
    static const QHash<QByteArray, Action> table = [] {
        QHash<QByteArray, Action> t;
        t.insert("fonttbl", &TRtfParser::fontTable);
        t.insert("colortbl", &TRtfParser::colourTable);
        t.insert("pntext", &TRtfParser::listMarker);
        t.insert("listtext", &TRtfParser::listMarker);
        t.insert("pn", &TRtfParser::listDefinition);
        t.insert("object", &TRtfParser::object);
        t.insert("result", &TRtfParser::objectResult);
        // Destinations whose content is no text of the document; fields keep
        // their result (\fldrslt), never their instruction.
        for (const char* word :
             {"stylesheet", "info",    "pict",     "fldinst",   "header",
              "headerl",    "headerr", "headerf",  "footer",    "footerl",
              "footerr",    "footerf", "footnote", "shp",       "nonshppict",
              "xe",         "tc",      "txe",      "listtable", "listoverridetable",
              "revtbl",     "rsidtbl", "filetbl"})
            t.insert(word, &TRtfParser::skippedDestination);

        t.insert("f", &TRtfParser::font);
        t.insert("fcharset", &TRtfParser::fontCharset);
        t.insert("fs", &TRtfParser::fontSize);
        t.insert("b", &TRtfParser::bold);
        t.insert("i", &TRtfParser::italic);
        // These underline kinds all end up as the same plain underline.
        for (const char* word : {"ul", "uld", "uldb", "uldash", "uldashd", "uldashdd", "ulhwave",
                                 "ulth", "ulw", "ulwave", "ulldash", "ululdbwave"})
            t.insert(word, &TRtfParser::underline);
        t.insert("ulnone", &TRtfParser::noUnderline);
        t.insert("strike", &TRtfParser::strikeOut);
        t.insert("striked", &TRtfParser::strikeOut);
        t.insert("cf", &TRtfParser::foreground);
        t.insert("highlight", &TRtfParser::highlight);
        t.insert("cb", &TRtfParser::highlight);
        t.insert("plain", &TRtfParser::plain);
        t.insert("super", &TRtfParser::superscript);
        t.insert("sub", &TRtfParser::subscript);
        t.insert("nosupersub", &TRtfParser::noSuperSub);
        t.insert("red", &TRtfParser::red);
        t.insert("green", &TRtfParser::green);
        t.insert("blue", &TRtfParser::blue);

        t.insert("pard", &TRtfParser::resetParagraph);
        t.insert("ql", &TRtfParser::alignLeft);
        t.insert("qc", &TRtfParser::alignCentre);
        t.insert("qr", &TRtfParser::alignRight);
        t.insert("qj", &TRtfParser::justify);
        t.insert("li", &TRtfParser::leftIndent);
        t.insert("ri", &TRtfParser::rightIndent);
        t.insert("fi", &TRtfParser::firstIndent);
        t.insert("sb", &TRtfParser::spaceBefore);
        t.insert("sa", &TRtfParser::spaceAfter);
        t.insert("ls", &TRtfParser::listOverride);
        t.insert("pnlvlblt", &TRtfParser::bulletLevel);
        t.insert("pndec", &TRtfParser::decimalLevel);
        t.insert("pnlcltr", &TRtfParser::lowerAlphaLevel);
        t.insert("pnucltr", &TRtfParser::upperAlphaLevel);
        t.insert("pnlcrm", &TRtfParser::lowerRomanLevel);
        t.insert("pnucrm", &TRtfParser::upperRomanLevel);
        // A table's rows become paragraphs, its cells tab-separated.
        for (const char* word : {"par", "row", "page", "sect"})
            t.insert(word, &TRtfParser::paragraph);
        t.insert("line", &TRtfParser::lineBreak);
        t.insert("tab", &TRtfParser::tab);
        t.insert("cell", &TRtfParser::tab);

        t.insert("ansicpg", &TRtfParser::codePage);
        t.insert("pc", &TRtfParser::pcCodePage);
        t.insert("pca", &TRtfParser::pcaCodePage);
        t.insert("deff", &TRtfParser::defaultFont);
        t.insert("uc", &TRtfParser::unicodeSkip);
        t.insert("u", &TRtfParser::unicode);
        t.insert("bin", &TRtfParser::binary);
        return t;
    }();
    return table;
}

const QHash<QByteArray, QString>& TRtfParser::specialCharacters()
{
    static const QHash<QByteArray, QString> table{
        {"bullet", QStringLiteral("\u2022")},    {"emdash", QStringLiteral("\u2014")},
        {"endash", QStringLiteral("\u2013")},    {"lquote", QStringLiteral("\u2018")},
        {"rquote", QStringLiteral("\u2019")},    {"ldblquote", QStringLiteral("\u201c")},
        {"rdblquote", QStringLiteral("\u201d")}, {"emspace", QStringLiteral("\u2003")},
        {"enspace", QStringLiteral("\u2002")},   {"qmspace", QStringLiteral("\u2005")},
    };
    return table;
}

// Affects only the top group, so the enclosing destination is back when the group closes.
void TRtfParser::enterDestination(Destination destination)
{
    // Inside a dropped group nothing comes back to life.
    if (top().destination == Destination::Skipped)
        return;
    top().destination = destination;
}

void TRtfParser::fontTable(const TRtfToken&)
{
    enterDestination(Destination::FontTable);
}

void TRtfParser::colourTable(const TRtfToken&)
{
    enterDestination(Destination::ColourTable);
}

// A marker counts only in running text; within the font table, say, its group is dropped and can't
// add to a name.
void TRtfParser::listMarker(const TRtfToken&)
{
    if (inTextDestination())
        enterDestination(Destination::ListMarker);
    else
        enterDestination(Destination::Skipped);
}

// The words inside set the list kind, and closeGroup() passes it to the surrounding group. A
// definition within a definition is dropped.
void TRtfParser::listDefinition(const TRtfToken&)
{
    if (inTextDestination())
        enterDestination(Destination::ListDefinition);
    else
        enterDestination(Destination::Skipped);
}

// Hides what follows until \result turns the text back on.
void TRtfParser::object(const TRtfToken&)
{
    enterDestination(Destination::Object);
}

// Tests for Object itself, so that \result in a skipped group, such as an object in a header,
// stays hidden.
void TRtfParser::objectResult(const TRtfToken&)
{
    if (top().destination == Destination::Object)
        top().destination = Destination::Text;
}

void TRtfParser::skippedDestination(const TRtfToken&)
{
    enterDestination(Destination::Skipped);
}

// In the font table \f opens an entry, elsewhere it selects a font. The number is looked up when
// text is added, and an unknown one leaves the text without a font family.
void TRtfParser::font(const TRtfToken& token)
{
    if (top().destination != Destination::FontTable) {
        top().character.font = token.parameter;
        return;
    }
    // An entry that forgot its semicolon ends where the next begins.
    if (m_fontEntry >= 0 && !m_fontEntryFont.name.isEmpty())
        addFontTableText(QStringLiteral(";"));
    // The entry starts afresh here, so its \fcharset has to follow \f.
    m_fontEntry = token.parameter;
    m_fontEntryFont = {};
}

// Also decides how the bytes of this entry's name are decoded, so it has to come before the name.
void TRtfParser::fontCharset(const TRtfToken& token)
{
    m_fontEntryFont.charset = token.parameter;
}

// \fs25 gives 12.5 points; \fs0 is held to 2, which is 1 point, since a font size must be
// positive.
void TRtfParser::fontSize(const TRtfToken& token)
{
    // Half points; sizes from 1 to 1638 points are what word processors offer.
    top().character.halfPoints = token.hasParameter ? std::clamp(token.parameter, 2, 3276) : 24;
}

void TRtfParser::bold(const TRtfToken& token)
{
    top().character.bold = switchesOn(token);
}

void TRtfParser::italic(const TRtfToken& token)
{
    top().character.italic = switchesOn(token);
}

void TRtfParser::underline(const TRtfToken& token)
{
    top().character.underline = switchesOn(token);
}

void TRtfParser::noUnderline(const TRtfToken&)
{
    top().character.underline = false;
}

void TRtfParser::strikeOut(const TRtfToken& token)
{
    top().character.strikeOut = switchesOn(token);
}

// An index into the colour table, kept unchecked; charFormat() ignores 0 and numbers outside the
// table.
void TRtfParser::foreground(const TRtfToken& token)
{
    top().character.colour = token.parameter;
}

// Serves both \highlight and \cb, so the later of the two wins.
void TRtfParser::highlight(const TRtfToken& token)
{
    top().character.highlight = token.parameter;
}

void TRtfParser::plain(const TRtfToken&)
{
    top().character = {};
}

void TRtfParser::superscript(const TRtfToken&)
{
    top().character.vertical = QTextCharFormat::AlignSuperScript;
}

void TRtfParser::subscript(const TRtfToken&)
{
    top().character.vertical = QTextCharFormat::AlignSubScript;
}

void TRtfParser::noSuperSub(const TRtfToken&)
{
    top().character.vertical = QTextCharFormat::AlignNormal;
}

// A component not given stays 0 and one beyond the range is held: "\red300;" becomes (255, 0, 0).
// The colour joins the table only at the semicolon.
void TRtfParser::red(const TRtfToken& token)
{
    m_colourParts[0] = std::clamp(token.parameter, 0, 255);
    m_colourSet = true;
}

void TRtfParser::green(const TRtfToken& token)
{
    m_colourParts[1] = std::clamp(token.parameter, 0, 255);
    m_colourSet = true;
}

void TRtfParser::blue(const TRtfToken& token)
{
    m_colourParts[2] = std::clamp(token.parameter, 0, 255);
    m_colourSet = true;
}

// Clears list membership and kind as well, so \ls or \pn has to follow it. A marker already read
// is kept, as it isn't part of the group.
void TRtfParser::resetParagraph(const TRtfToken&)
{
    top().paragraph = {};
}

void TRtfParser::alignLeft(const TRtfToken&)
{
    top().paragraph.alignment = Qt::AlignLeft;
}

void TRtfParser::alignCentre(const TRtfToken&)
{
    top().paragraph.alignment = Qt::AlignHCenter;
}

void TRtfParser::alignRight(const TRtfToken&)
{
    top().paragraph.alignment = Qt::AlignRight;
}

void TRtfParser::justify(const TRtfToken&)
{
    top().paragraph.alignment = Qt::AlignJustify;
}

void TRtfParser::leftIndent(const TRtfToken& token)
{
    top().paragraph.leftIndent = indentOf(token);
}

void TRtfParser::rightIndent(const TRtfToken& token)
{
    top().paragraph.rightIndent = indentOf(token);
}

// Relative to the left indent: \li720\fi-360 starts the first line at 360 twips and the others at
// 720. The builder ignores it in lists.
void TRtfParser::firstIndent(const TRtfToken& token)
{
    top().paragraph.firstIndent = indentOf(token);
}

// Unlike indents, spacing can't go below 0: \sb-120 gives 0.
void TRtfParser::spaceBefore(const TRtfToken& token)
{
    top().paragraph.spaceBefore = std::clamp(token.parameter, 0, maxIndent);
}

void TRtfParser::spaceAfter(const TRtfToken& token)
{
    top().paragraph.spaceAfter = std::clamp(token.parameter, 0, maxIndent);
}

// Marks membership and ignores the number. Unless \pn gave a kind, the builder takes it from the
// marker text, or uses a disc if that names none.
void TRtfParser::listOverride(const TRtfToken&)
{
    top().paragraph.inList = true;
}

// Outside a \pn group the level words do nothing. In {\pn\pndec} the inner group gets a decimal
// list, which closeGroup() copies outwards.
void TRtfParser::setListStyle(QTextListFormat::Style style)
{
    if (top().destination != Destination::ListDefinition)
        return;
    top().paragraph.inList = true;
    top().paragraph.listStyle = style;
}

void TRtfParser::bulletLevel(const TRtfToken&)
{
    setListStyle(QTextListFormat::ListDisc);
}

void TRtfParser::decimalLevel(const TRtfToken&)
{
    setListStyle(QTextListFormat::ListDecimal);
}

void TRtfParser::lowerAlphaLevel(const TRtfToken&)
{
    setListStyle(QTextListFormat::ListLowerAlpha);
}

void TRtfParser::upperAlphaLevel(const TRtfToken&)
{
    setListStyle(QTextListFormat::ListUpperAlpha);
}

void TRtfParser::lowerRomanLevel(const TRtfToken&)
{
    setListStyle(QTextListFormat::ListLowerRoman);
}

void TRtfParser::upperRomanLevel(const TRtfToken&)
{
    setListStyle(QTextListFormat::ListUpperRoman);
}

// Rows, pages and sections also end here, so a page break shows merely as a new paragraph.
void TRtfParser::paragraph(const TRtfToken&)
{
    endParagraph();
}

// A line separator keeps both lines in one block, so they share the paragraph format.
void TRtfParser::lineBreak(const TRtfToken&)
{
    addText(QStringLiteral("\u2028"));
}

// Also ends a cell: a row with the cells "a" and "b" reads "a", tab, "b", tab.
void TRtfParser::tab(const TRtfToken&)
{
    addText(QStringLiteral("\t"));
}

// Text before this word has already been decoded with the old code page. Zero or less changes
// nothing.
void TRtfParser::codePage(const TRtfToken& token)
{
    if (token.parameter > 0)
        m_documentCodePage = token.parameter;
}

void TRtfParser::pcCodePage(const TRtfToken&)
{
    m_documentCodePage = 437;
}

void TRtfParser::pcaCodePage(const TRtfToken&)
{
    m_documentCodePage = 850;
}

// Only the number is kept, so the font table may follow.
void TRtfParser::defaultFont(const TRtfToken& token)
{
    m_defaultFont = token.parameter;
}

void TRtfParser::unicodeSkip(const TRtfToken& token)
{
    top().unicodeSkip = std::clamp(token.parameter, 0, 16);
}

void TRtfParser::unicode(const TRtfToken& token)
{
    // Values above 32767 are written negative.
    const int value = token.parameter < 0 ? token.parameter + 65536 : token.parameter;
    if (value > 0 && value <= 0xFFFF)
        addText(QString(QChar(static_cast<char16_t>(value))));
    // Set even when no character was added, so that the fallback is still dropped.
    m_unicodeFallbackLeft = top().unicodeSkip;
}

// Raw data may hold bytes that look like braces or backslashes, so it has to be passed before the
// next token is read.
void TRtfParser::binary(const TRtfToken& token)
{
    m_tokenizer.skipBytes(token.parameter);
}
