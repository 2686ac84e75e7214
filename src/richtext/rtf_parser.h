/*
 * Holds the state for reading one stream: a tokenizer that supplies tokens, a stack of groups with
 * their formats, the font and colour tables, and the paragraph being gathered for the document
 * builder. Control words are mapped by name to member functions, which change the top group, the
 * tables or the paragraph. Create one parser per stream and call run() once, as nothing resets the
 * state.
 */
#pragma once

#include "rtf_document_builder.h"
#include "rtf_paragraph.h"
#include "rtf_tokenizer.h"

#include <QByteArray>
#include <QColor>
#include <QHash>

#include <vector>

class QTextDocument;

// Reads one rich-text stream into a document (see rtf_reader.h for what it
// shows and what it refuses).
class TRtfParser {
public:
    TRtfParser(const QByteArray& stream, QTextDocument& document);

    void run();

    using Action = void (TRtfParser::*)(const TRtfToken&);

private:
    // Where the characters of a group go.
    enum class Destination {
        Text,
        // Final for the group, and inherited by the groups inside it.
        Skipped,
        FontTable,
        ColourTable,
        ListMarker,     // the marker text written for readers without lists
        ListDefinition, // the kind of list a paragraph belongs to
        Object          // an embedded object: only its result is shown
    };

    // The defaults are what \plain returns to: 12 points, no font chosen (-1) and no colours (0).
    struct Character {
        int font = -1;
        int halfPoints = 24;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
        int colour = 0;
        int highlight = 0;
        QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    };

    // Copied when a group opens and dropped when it closes, so formats end with their brace.
    struct Group {
        Character character;
        TRtfParagraphFormat paragraph;
        int unicodeSkip = 1;
        Destination destination = Destination::Text;
        bool starred = false; // \* seen: an unknown destination is skipped
    };

    // A charset of -1 means that the entry gave none.
    struct Font {
        QString name;
        int charset = -1;
    };

    void handle(const TRtfToken& token);
    void openGroup();
    void closeGroup();
    void controlWord(const TRtfToken& token);
    void controlSymbol(char symbol);
    void addBytes(const QByteArray& bytes);
    void flushBytes();
    void addText(const QString& text);
    void addFontTableText(const QString& text);
    void addColourTableText(const QString& text);
    void endParagraph();
    void finish();
    bool spend(qsizetype amount);
    bool skipsFallback();
    int currentCodePage() const;
    QTextCharFormat charFormat() const;
    // The reference lasts only until a group is pushed or popped.
    Group& top() { return m_groups.back(); }
    const Group& top() const { return m_groups.back(); }
    bool inTextDestination() const;

    // Control word actions (rtf_parser_words.cpp).
    void enterDestination(Destination destination);
    void fontTable(const TRtfToken&);
    void colourTable(const TRtfToken&);
    void listMarker(const TRtfToken&);
    void listDefinition(const TRtfToken&);
    void object(const TRtfToken&);
    void objectResult(const TRtfToken&);
    void skippedDestination(const TRtfToken&);
    void font(const TRtfToken& token);
    void fontCharset(const TRtfToken& token);
    void fontSize(const TRtfToken& token);
    void bold(const TRtfToken& token);
    void italic(const TRtfToken& token);
    void underline(const TRtfToken& token);
    void noUnderline(const TRtfToken&);
    void strikeOut(const TRtfToken& token);
    void foreground(const TRtfToken& token);
    void highlight(const TRtfToken& token);
    void plain(const TRtfToken&);
    void superscript(const TRtfToken&);
    void subscript(const TRtfToken&);
    void noSuperSub(const TRtfToken&);
    void red(const TRtfToken& token);
    void green(const TRtfToken& token);
    void blue(const TRtfToken& token);
    void resetParagraph(const TRtfToken&);
    void alignLeft(const TRtfToken&);
    void alignCentre(const TRtfToken&);
    void alignRight(const TRtfToken&);
    void justify(const TRtfToken&);
    void leftIndent(const TRtfToken& token);
    void rightIndent(const TRtfToken& token);
    void firstIndent(const TRtfToken& token);
    void spaceBefore(const TRtfToken& token);
    void spaceAfter(const TRtfToken& token);
    void listOverride(const TRtfToken&);
    void bulletLevel(const TRtfToken&);
    void decimalLevel(const TRtfToken&);
    void lowerAlphaLevel(const TRtfToken&);
    void upperAlphaLevel(const TRtfToken&);
    void lowerRomanLevel(const TRtfToken&);
    void upperRomanLevel(const TRtfToken&);
    void paragraph(const TRtfToken&);
    void lineBreak(const TRtfToken&);
    void tab(const TRtfToken&);
    void codePage(const TRtfToken& token);
    void pcCodePage(const TRtfToken&);
    void pcaCodePage(const TRtfToken&);
    void defaultFont(const TRtfToken& token);
    void unicodeSkip(const TRtfToken& token);
    void unicode(const TRtfToken& token);
    void binary(const TRtfToken& token);
    void setListStyle(QTextListFormat::Style style);

    static const QHash<QByteArray, Action>& actions();
    static const QHash<QByteArray, QString>& specialCharacters();

    TRtfTokenizer m_tokenizer;
    TRtfDocumentBuilder m_builder;
    std::vector<Group> m_groups;
    int m_ignoredDepth = 0; // groups opened beyond the depth limit, sharing its state
    // Fallback characters still to be dropped; a brace sets it to 0.
    int m_unicodeFallbackLeft = 0;
    // Characters and paragraph marks that may still be added; below 0 the reading stops.
    qsizetype m_budget;
    bool m_stopped = false;

    // Used where the font's charset gives no code page.
    int m_documentCodePage;
    int m_defaultFont = -1;
    // Keyed by the number that \f uses, not by position in the table.
    QHash<int, Font> m_fonts;
    // Number of the entry being read, -1 between entries.
    int m_fontEntry = -1;
    Font m_fontEntryFont;
    // Indexed by position; an invalid colour stands for an entry without components.
    std::vector<QColor> m_colours;
    int m_colourParts[3] = {0, 0, 0};
    // Tells black, written as three zeros, from an entry left empty.
    bool m_colourSet = false;

    // Raw bytes not yet decoded; their code page depends on the group they were read in.
    QByteArray m_bytes;
    TRtfParagraph m_paragraph;
    // Set by the first paragraph mark and never cleared; finish() then drops an empty remainder.
    bool m_paragraphEnded = false;
};
