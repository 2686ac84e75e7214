/*
 * Encodes objects and single values as component text, appending to a caller's byte array. One
 * encoder does the work for both routes: writeDfmText walks a whole object tree, while the append
 * functions each make a short-lived encoder at the level their piece has in an outermost object.
 * Line breaks are written before a line rather than after it, so pieces join without extra
 * separators and the text stops right after "end" until a caller adds the last break.
 */
#include "dfm_text_writer.h"

#include "platform/byte_string.h"

#include <array>
#include <charconv>

namespace {

// Counts bytes of the string itself, not the quotes, codes and indentation written around them.
constexpr int LineLength = 64;
constexpr int BytesPerLine = 32;

// Names and identifiers as QString::toLatin1 gives them ('?' for what
// Latin-1 lacks), appended without a converted copy.
void appendLatin1(QByteArray& out, const QString& text)
{
    // One output byte per UTF-16 unit, so the final size is known before the loop; a character
    // outside the basic plane becomes two question marks.
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char* to = out.data() + at;
    for (const QChar c : text)
        *to++ = c.unicode() > 0xFF ? '?' : char(c.unicode());
}

class TextEncoder {
public:
    // Appends to `out`, at the given nesting level.
    TextEncoder(QByteArray& out, int level)
        : m_out(out)
        , m_level(level)
    {
    }

    // Properties come before child objects, both one level deeper than the object. The level is
    // restored before the end, so "end" lines up with "object".
    void writeObject(const TDfmObject& object)
    {
        writeObjectStart(object.name, object.className);
        ++m_level;
        for (const TDfmProperty& property : object.properties)
            writeProperty(property.path, property.value);
        for (const TDfmObject& child : object.children) {
            newLine();
            writeObject(child);
        }
        --m_level;
        writeObjectEnd();
    }

    void writeObjectStart(const QString& name, const QString& className)
    {
        m_out += "object ";
        if (!name.isEmpty()) {
            appendLatin1(m_out, name);
            m_out += ": ";
        }
        appendLatin1(m_out, className);
    }

    void writeProperty(const QString& path, const TDfmValue& value)
    {
        writePropertyName(path);
        writeValue(value);
    }

    void writePropertyName(const QString& path)
    {
        newLine();
        appendLatin1(m_out, path);
        m_out += " = ";
    }

    void writeObjectEnd()
    {
        newLine();
        m_out += "end";
    }

    void writeValue(const TDfmValue& value)
    {
        switch (value.kind) {
        case TDfmValue::Kind::Integer:
            writeInteger(value.integer);
            break;
        case TDfmValue::Kind::Identifier:
            appendLatin1(m_out, value.text);
            break;
        case TDfmValue::Kind::String:
            // Converted to stored bytes first, so lengths and cuts in writeString are counted in
            // bytes.
            writeString(toStoredBytes(value.text));
            break;
        case TDfmValue::Kind::Set:
            m_out += '[' + value.items.join(QStringLiteral(", ")).toLatin1() + ']';
            break;
        case TDfmValue::Kind::Binary:
            writeBinary(value.bytes);
            break;
        case TDfmValue::Kind::List:
            writeList(value.items);
            break;
        }
    }

private:
    QByteArray& m_out;
    int m_level;

    void newLine()
    {
        m_out += "\r\n";
        m_out.append(m_level * 2, ' ');
    }

    void writeInteger(qint64 value)
    {
        // The longest qint64 takes 20 characters with its sign, so the conversion cannot run out
        // of room.
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        m_out.append(digits.data(), end - digits.data());
    }

    // Splits the string into quoted runs and #nn codes, at most 64 bytes a
    // line, never inside a multi-byte character.
    void writeString(const QByteArray& s)
    {
        // An empty string still needs its two quotes, since the reader demands a value after "=".
        if (s.isEmpty()) {
            m_out += "''";
            return;
        }
        ++m_level;
        // A string of up to 64 bytes stays on the property's line; from 65 bytes on it starts on a
        // line of its own, one level deeper.
        if (s.size() > LineLength)
            newLine();
        qsizetype i = 0;
        qsizetype lineStart = 0;
        while (i < s.size()) {
            bool lineBreak = false;
            if (isQuotable(s[i])) {
                const qsizetype runStart = i;
                // A run ends at an unquotable byte, at the end or at the line limit. A string of
                // 100 plain letters gives a run of 64, then " +" and a new line with the other 36.
                while (i < s.size() && isQuotable(s[i]) && i - lineStart < LineLength)
                    ++i;
                if (i - lineStart >= LineLength) {
                    lineBreak = true;
                    i = characterStart(s, i, runStart);
                }
                m_out += '\'' + s.mid(runStart, i - runStart) + '\'';
            } else {
                // Control characters and the apostrophe end up here, so It's is written as
                // 'It'#39's'.
                m_out += '#' + QByteArray::number(static_cast<uchar>(s[i]));
                ++i;
                // A code counts as the one byte it stands for, however many digits it takes.
                lineBreak = i - lineStart >= LineLength;
            }
            // No "+" after the last segment, because the reader insists on a string behind it.
            if (lineBreak && i < s.size()) {
                m_out += " +";
                newLine();
                lineStart = i;
            }
        }
        --m_level;
    }

    // The unsigned cast matters: as signed chars, bytes from 128 up would compare below the blank
    // and UTF-8 text would be written as codes.
    static bool isQuotable(char c) { return static_cast<uchar>(c) >= ' ' && c != '\''; }

    // Moves a cut back to the first byte of the UTF-8 character it would
    // split, unless the run holds nothing before that character.
    static qsizetype characterStart(const QByteArray& s, qsizetype cut, qsizetype runStart)
    {
        // With a two-byte character at bytes 63 and 64 of a run that starts at 0, the cut at 64
        // lands on its second byte and moves back to 63. Going back as far as the run's start
        // would leave an empty run, so the original cut is returned then.
        qsizetype start = cut;
        while (start < s.size() && start > runStart &&
               (static_cast<uchar>(s[start]) & 0xC0) == 0x80)
            --start;
        return start > runStart ? start : cut;
    }

    void writeBinary(const QByteArray& bytes)
    {
        m_out += '{';
        ++m_level;
        // Fewer than 32 bytes stay on the property's line. 40 bytes give one row of 32 and one of
        // 8, with the closing brace right after the last digit.
        const bool multiLine = bytes.size() >= BytesPerLine;
        for (qsizetype at = 0; at < bytes.size(); at += BytesPerLine) {
            if (multiLine)
                newLine();
            m_out += bytes.mid(at, BytesPerLine).toHex().toUpper();
        }
        --m_level;
        m_out += '}';
    }

    void writeList(const QStringList& strings)
    {
        m_out += '(';
        ++m_level;
        for (const QString& text : strings) {
            // Each string starts on its own line; the line break is the separator the reader's
            // list parser accepts.
            newLine();
            writeString(toStoredBytes(text));
        }
        --m_level;
        m_out += ')';
    }
};

} // namespace

QByteArray writeDfmText(const TDfmObject& object)
{
    QByteArray text;
    TextEncoder(text, 0).writeObject(object);
    text += "\r\n";
    return text;
}

void appendDfmObjectStart(QByteArray& out, const QString& name, const QString& className)
{
    TextEncoder(out, 0).writeObjectStart(name, className);
}

void appendDfmProperty(QByteArray& out, const QString& path, const TDfmValue& value)
{
    TextEncoder(out, 1).writeProperty(path, value);
}

void appendDfmPropertyName(QByteArray& out, const QString& path)
{
    TextEncoder(out, 1).writePropertyName(path);
}

void appendDfmValue(QByteArray& out, const TDfmValue& value)
{
    // The level has no effect on a short value, but it sets the indentation of continuation lines
    // in long strings, byte data and lists.
    TextEncoder(out, 1).writeValue(value);
}

void appendDfmObjectEnd(QByteArray& out)
{
    TextEncoder(out, 0).writeObjectEnd();
}
