#pragma once

#include "sheet_definition.h"

class TPropTable;

// Assembles the sheet of an object kind over the kind's property table:
// each row names the table entry it shows and the rule that renders and
// applies it. The shared blocks of rows are written once here.
class TSheetBuilder {
public:
    explicit TSheetBuilder(const TPropTable& table)
        : m_table(table)
    {
    }

    TSheetBuilder& text(const QString& label, const QString& path);
    TSheetBuilder& integer(const QString& label, const QString& path, TIntegerLimits limits = {});
    TSheetBuilder& truth(const QString& label, const QString& path,
                         TCellKind kind = TCellKind::Choice);
    // A text offered from a list and stored as it is.
    TSheetBuilder& listedText(const QString& label, const QString& path, TPickList list);
    TSheetBuilder& enumeration(const QString& label, const QString& path, TPickList list,
                               QString (*toText)(int), int (*fromText)(const QString&));
    // The colour picker puts its colour's text into the cell, which goes
    // through the colour parser.
    TSheetBuilder& colour(const QString& label, const QString& path,
                          const QStringList& alsoTo = {});
    // A picked font or picture goes to `path` and to every further path.
    TSheetBuilder& font(const QString& label, const QString& path, const QStringList& alsoTo = {});
    TSheetBuilder& picture(const QString& label, const QString& path,
                           const QStringList& alsoTo = {});
    TSheetBuilder& textContent(const QString& label, const QString& path);
    TSheetBuilder& linesContent(const QString& label, const QString& path);
    TSheetBuilder& richTextContent(const QString& label, const QString& path);
    // A text typed, or picked with what `picker` opens.
    TSheetBuilder& picked(const QString& label, const QString& path, TRowPicker picker);
    // A file of one type (see fileOfTypeRule), typed or picked.
    TSheetBuilder& fileOfType(const QString& label, const QString& path, const QString& extension,
                              TRowPicker picker);
    // A row with a rule of its own.
    TSheetBuilder& row(const QString& label, const QString& path, TCellKind kind, TRowRule rule);
    // The last row added brings `effect` along when it stores a value.
    TSheetBuilder& then(TRowEffect effect);
    // The last row added opens a group of settings.
    TSheetBuilder& opensGroup();
    // The last row added takes only the keys of a number as it is typed.
    TSheetBuilder& numberKeys();
    // The last row added keeps one character as it is typed.
    TSheetBuilder& oneCharacter();
    // The last row added stands at that place among the rows that shape
    // others.
    TSheetBuilder& placed(TRowPlace place);

    // "Name": the object's CommentName; the page's lists follow a rename.
    TSheetBuilder& name();
    // "Caption", and "Text" of the lines under `path`: the object keeps its
    // backup copy of them.
    TSheetBuilder& caption();
    TSheetBuilder& textLines(const QString& path);
    TSheetBuilder& hintBlock();
    TSheetBuilder& commentBlock();
    // `tellInvalid`: a text that is no number is told, not only set back.
    // Width and Height are clamped to 1 ... MaxExtent.
    TSheetBuilder& geometryBlock(bool tellInvalid = false);
    TSheetBuilder& actionBlock(const QString& filesPath = QStringLiteral("Files"));
    // The anti-aliased text settings under `path` ("Effect", "Text", ...).
    TSheetBuilder& effectBlock(const QString& path, bool withTransparent);
    // The hover look of a link label.
    TSheetBuilder& hotBlock();

    const TPropTable& table() const { return m_table; }
    TSheetDefinition build() { return std::move(m_rows); }

private:
    // The rows from "Angle" on, under `path`, labels led by `prefix`.
    void effectGlyphRows(const QString& prefix, const QString& path);
    TSheetBuilder& add(const QString& label, const QString& path, TCellKind kind, TRowRule rule,
                       TPickList list = TPickList::None, TRowPlace place = TRowPlace::Plain);

    const TPropTable& m_table;
    TSheetDefinition m_rows;
};
