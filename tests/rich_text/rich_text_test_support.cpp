/*
 * Compares two text documents in step, block by block and then character by character, and puts
 * the first difference into words for a test message. Formats are compared per character, so it
 * does not matter how each document cuts its text into fragments. The remaining functions fetch
 * fixture bytes and find the block or format that a test wants to look at.
 */
#include "rich_text_test_support.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <vector>

namespace {

struct Character {
    QChar character;
    QTextCharFormat format;
};

// Spreads each fragment's format over its characters. A character beyond U+FFFF takes two entries,
// one for each half of its surrogate pair.
std::vector<Character> charactersOf(const QTextBlock& block)
{
    std::vector<Character> characters;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        for (const QChar c : it.fragment().text())
            characters.push_back({c, it.fragment().charFormat()});
    return characters;
}

// The list of a block as its style and whether the block continues the
// previous block's list.
QString listOf(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    if (list == nullptr)
        return QStringLiteral("none");
    // List pointers mean nothing across documents, so each block is compared only with its own
    // predecessor. With discs (style -1) at indent 1, the first item reads "-1=1" and the next one
    // of the same list "-1+1".
    const bool continues = block.previous().isValid() && block.previous().textList() == list;
    return QString::number(list->format().style()) + (continues ? u'+' : u'=') +
           QString::number(list->format().indent());
}

QString blockDifference(const QTextBlock& expected, const QTextBlock& actual)
{
    const QString where =
        QStringLiteral("block %1 (%2): ").arg(expected.blockNumber()).arg(expected.text().left(20));
    if (expected.blockFormat() != actual.blockFormat())
        return where + QStringLiteral("block format");
    if (listOf(expected) != listOf(actual))
        return where + QStringLiteral("list %1 against %2").arg(listOf(expected), listOf(actual));
    const std::vector<Character> a = charactersOf(expected);
    const std::vector<Character> b = charactersOf(actual);
    // Equal sizes are required before the loop, which indexes both vectors by the length of the
    // first.
    if (a.size() != b.size())
        return where + QStringLiteral("text '%1' against '%2'").arg(expected.text(), actual.text());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].character != b[i].character)
            return where + QStringLiteral("character %1").arg(i);
        if (a[i].format != b[i].format)
            return where +
                   QStringLiteral("format of character %1 ('%2')").arg(i).arg(a[i].character);
    }
    return {};
}

} // namespace

QString firstDifference(const QTextDocument& expected, const QTextDocument& actual)
{
    // The loop below tests only the expected block for validity. Equal counts keep the actual one
    // valid at each step.
    if (expected.blockCount() != actual.blockCount())
        return QStringLiteral("%1 blocks against %2")
            .arg(expected.blockCount())
            .arg(actual.blockCount());
    for (QTextBlock a = expected.begin(), b = actual.begin(); a.isValid();
         a = a.next(), b = b.next())
        if (const QString difference = blockDifference(a, b); !difference.isEmpty())
            return difference;
    return {};
}

QByteArray fixtureBytes(const QString& name)
{
    QFile file(QStringLiteral(QUILL_FIXTURES "/rtf/") + name);
    // A file that cannot be opened gives empty bytes and no error, so a wrong name shows up only
    // in the caller's checks.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QTextCharFormat formatAt(const QTextDocument& document, const QString& text)
{
    // The search ignores case and takes the first hit, so the text must occur in the document and
    // be distinct enough: "Old" would also stop at an earlier "bold".
    const QTextCursor found = document.find(text);
    QTextCursor inside(found.block());
    // A cursor reports the format of the character before it. At the start of the match that would
    // be the preceding character, hence one step further.
    inside.setPosition(found.selectionStart() + 1);
    return inside.charFormat();
}

QTextBlock blockStartingWith(const QTextDocument& document, const QString& text)
{
    // Unlike the search in formatAt this one respects case. List markers are not part of a block's
    // text, so items are found by their words.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().startsWith(text))
            return block;
    return {};
}
