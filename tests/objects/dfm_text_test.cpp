/*
 * Checks the text format itself, using plain TDfmObject values and no widgets. The writer tests
 * put one value into an object through written and compare the output, byte for byte, with the
 * lines that body frames in the same way. The reader tests feed back the writer's own output, then
 * looser spellings, then malformed text, where the reported line matters as much as the message.
 * The last test builds deep chains with nested and measures what was read with depthOf.
 */
#include "objects/dfm_text_reader.h"
#include "objects/dfm_text_writer.h"

#include <gtest/gtest.h>

namespace {

// The name and class must match those in body, or the comparisons built on the two would differ in
// the first line.
TDfmObject objectWith(const QString& path, const TDfmValue& value)
{
    TDfmObject object;
    object.name = "Item1";
    object.className = "TMLabel";
    // The third member is the line number the reader fills in. It has no meaning for an object
    // built by hand, so it is 0.
    object.properties.push_back({path, value, 0});
    return object;
}

QByteArray written(const QString& path, const TDfmValue& value)
{
    return writeDfmText(objectWith(path, value));
}

// Each property line handed in must end in its own CR LF, as "end" follows without a break.
QByteArray body(const QByteArray& lines)
{
    return "object Item1: TMLabel\r\n" + lines + "end\r\n";
}

TEST(DfmTextWriter, ValueSyntaxes)
{
    struct Row {
        const char* name;
        TDfmValue value;
        QByteArray lines;
    };
    // The letter changes after 64 characters, exactly where the writer has to cut, so a cut one
    // place off shows up in the output.
    const QString seventy = QString(64, u'a') + QString(6, u'b');
    // An apostrophe is written as the code #39 between two quoted pieces, not doubled. A string of
    // 64 characters still fits on the property's line; the one with 70 starts on a new line and is
    // joined with "+" from pieces of 64 and 6.
    const Row rows[] = {
        {"integer", TDfmValue::fromInteger(-21), "  P = -21\r\n"},
        {"identifier", TDfmValue::fromIdentifier("clBtnFace"), "  P = clBtnFace\r\n"},
        {"empty string", TDfmValue::fromString(""), "  P = ''\r\n"},
        {"apostrophe", TDfmValue::fromString("It's"), "  P = 'It'#39's'\r\n"},
        {"control codes", TDfmValue::fromString("a\r\nb"), "  P = 'a'#13#10'b'\r\n"},
        {"leading code", TDfmValue::fromString("\tx"), "  P = #9'x'\r\n"},
        {"seventy characters", TDfmValue::fromString(seventy),
         "  P = \r\n    '" + QByteArray(64, 'a') + "' +\r\n    'bbbbbb'\r\n"},
        {"exactly sixty-four", TDfmValue::fromString(QString(64, u'c')),
         "  P = '" + QByteArray(64, 'c') + "'\r\n"},
        {"empty set", TDfmValue::fromSet({}), "  P = []\r\n"},
        {"set", TDfmValue::fromSet({"fsBold", "fsItalic"}), "  P = [fsBold, fsItalic]\r\n"},
        {"short data", TDfmValue::fromBinary(QByteArray::fromHex("00ff10")), "  P = {00FF10}\r\n"},
        {"empty data", TDfmValue::fromBinary({}), "  P = {}\r\n"},
        {"list", TDfmValue::fromList({"one", "it's"}),
         "  P = (\r\n    'one'\r\n    'it'#39's')\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(written("P", row.value).toStdString(), body(row.lines).toStdString());
    }
}

TEST(DfmTextWriter, ByteDataOf32BytesOrMoreStartsOnNewLines)
{
    // The 40 bytes split into a line of 32 and a line of 8, with the closing brace right behind
    // the last digit.
    QByteArray bytes;
    for (int i = 0; i < 40; ++i)
        bytes += char(i);
    const QByteArray expected = body("  P = {\r\n    " + bytes.left(32).toHex().toUpper() +
                                     "\r\n    " + bytes.mid(32).toHex().toUpper() + "}\r\n");
    EXPECT_EQ(written("P", TDfmValue::fromBinary(bytes)).toStdString(), expected.toStdString());
    // The limit works differently from that of strings: 32 bytes, one full line, already move to a
    // new line, whereas a string of exactly 64 characters stays beside its property.
    const QByteArray exact = body("  P = {\r\n    " + bytes.left(32).toHex().toUpper() + "}\r\n");
    EXPECT_EQ(written("P", TDfmValue::fromBinary(bytes.left(32))).toStdString(),
              exact.toStdString());
}

TEST(DfmTextWriter, NeverCutsInsideAMultiByteCharacter)
{
    // 63 ASCII letters, then a two-byte character straddling the 64th byte.
    const QString text = QString(63, u'x') + QString::fromUtf8("\xC3\xA9") + "yz";
    // A cut after 64 bytes would leave the first half of the character in one piece and the second
    // half in the next. The cut moves back instead, so the first piece has 63 bytes and the
    // character opens the second.
    const QByteArray out = written("P", TDfmValue::fromString(text));
    EXPECT_EQ(out.toStdString(),
              body("  P = \r\n    '" + QByteArray(63, 'x') + "' +\r\n    '\xC3\xA9yz'\r\n")
                  .toStdString());
    // Joining the pieces again must give the same text, so the earlier cut costs nothing on
    // reading.
    EXPECT_EQ(readDfmText(out).properties.at(0).value.text, text);
}

TEST(DfmTextWriter, ObjectWithoutNameAndNoProperties)
{
    TDfmObject object;
    object.className = "TCustomHintLabel";
    EXPECT_EQ(writeDfmText(object), "object TCustomHintLabel\r\nend\r\n");
}

TEST(DfmTextReader, ReadsWhatTheWriterWrites)
{
    TDfmObject object;
    object.name = "Label1";
    object.className = "TMLabel";
    // One string combines the hard cases: long enough to be cut twice, an apostrophe and line
    // break that turn into codes, and a three-byte character at the end.
    const QString longText = QString(150, u'q') + "'\r\n" + QString::fromUtf8("\xE2\x82\xAC");
    object.properties = {
        {"Left", TDfmValue::fromInteger(-5), 0},
        {"Font.Style", TDfmValue::fromSet({"fsBold"}), 0},
        {"Caption", TDfmValue::fromString(longText), 0},
        {"Picture.Data", TDfmValue::fromBinary(QByteArray(100, '\x7f')), 0},
        {"Lines.Strings", TDfmValue::fromList({"", QString(80, u'z')}), 0},
        {"Visible", TDfmValue::fromIdentifier("False"), 0},
    };
    const TDfmObject back = readDfmText(writeDfmText(object));
    EXPECT_EQ(back.name, "Label1");
    EXPECT_EQ(back.className, "TMLabel");
    // The loop below uses one index for both lists, so differing sizes must stop the test first.
    ASSERT_EQ(back.properties.size(), object.properties.size());
    for (size_t i = 0; i < object.properties.size(); ++i) {
        EXPECT_EQ(back.properties[i].path, object.properties[i].path);
        EXPECT_TRUE(back.properties[i].value == object.properties[i].value)
            << object.properties[i].path.toStdString();
    }
    // The object line is 1, Left is 2, Font.Style is 3 and Caption is 4. The number marks where
    // the property begins, although its value runs on over further lines.
    EXPECT_EQ(back.properties[2].line, 4);
}

TEST(DfmTextReader, AcceptsLooseForms)
{
    // The text differs from the writer's form in many ways at once: bare LF line ends, missing or
    // extra blanks, a blank line after "+", lower-case digits, data broken across lines, and a
    // closing "END" in capitals with no line end.
    const TDfmObject object = readDfmText("  object   TMButton\n"
                                          "Caption='It''s'  +\n\n  ' ok'#33\n"
                                          "Tag = $1F\n"
                                          "Data={0a 0B\n 0c}\n"
                                          "Items = ( 'a' 'b'\n)\n"
                                          "Style=[ fsBold ,fsItalic ]\n"
                                          "END");
    EXPECT_TRUE(object.name.isEmpty());
    EXPECT_EQ(object.className, "TMButton");
    ASSERT_EQ(object.properties.size(), 5u);
    // The doubled apostrophe becomes one, the piece after "+" is appended, and #33 adds the
    // exclamation mark.
    EXPECT_EQ(object.properties[0].value.text, "It's ok!");
    // The dollar sign marks a hexadecimal number: 1F is 1 * 16 + 15 = 31.
    EXPECT_EQ(object.properties[1].value.integer, 31);
    EXPECT_EQ(object.properties[2].value.bytes, QByteArray::fromHex("0a0b0c"));
    EXPECT_EQ(object.properties[3].value.items, QStringList({"a", "b"}));
    EXPECT_EQ(object.properties[4].value.items, QStringList({"fsBold", "fsItalic"}));
}

TEST(DfmTextReader, BytesThatAreNotUtf8ReadAsWindows1252)
{
    // E9 followed by a blank is no valid UTF-8 sequence, so the bytes are taken as Windows-1252,
    // where E9 is an accented e and 80 is the euro sign.
    const TDfmObject object = readDfmText("object A: TMLabel\r\n  Caption = 'Caf\xE9 \x80'\r\nend");
    EXPECT_EQ(object.properties.at(0).value.text, QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
}

TEST(DfmTextReader, MalformedTextNamesTheLineAndTheProblem)
{
    struct Row {
        const char* text;
        int line;
        const char* message;
    };
    const Row rows[] = {
        {"object A: TMLabel\r\n  Caption = 'open\r\nend", 2, "unterminated string"},
        {"object A: TMLabel\r\n  Left = 1\r\n", 1, "has no \"end\""},
        {"object A: TMLabel\r\n  Data = {0A 0G}\r\nend", 2, "not a hexadecimal digit"},
        {"object A: TMLabel\r\n  Data = {0A0}\r\nend", 2, "odd number"},
        {"object A: TMLabel\r\n  Data = {0A0B\r\n", 2, "no closing '}'"},
        {"object A: TMLabel\r\n  Left 1\r\nend", 2, "expected '='"},
        {"object A: TMLabel\r\n  Left = ]\r\nend", 2, "expected a value"},
        {"object A: TMLabel\r\n  Left = 1.5\r\nend", 2, "fraction"},
        {"object A: TMLabel\r\n  Left = 99999999999999999999\r\nend", 2, "not a valid number"},
        {"object A: TMLabel\r\n  Caption = 'a' +\r\nend", 3, "after '+'"},
        {"object A: TMLabel\r\n  Items = ('a' 1)\r\nend", 2, "string in the list"},
        {"object A: TMLabel\r\n  Style = [fsBold fsItalic]\r\nend", 2, "',' or ']'"},
        {"thing A: TMLabel\r\nend", 1, "expected \"object\""},
        {"object A: TMLabel\r\nend\r\nextra", 3, "after the final"},
        {"", 1, "expected \"object\""},
    };
    for (const Row& row : rows) {
        // The line breaks are replaced so that the input shows on one line in a failure message.
        SCOPED_TRACE(QByteArray(row.text).replace("\r\n", " | ").toStdString());
        try {
            readDfmText(row.text);
            ADD_FAILURE() << "no error";
        } catch (const TDfmError& error) {
            EXPECT_EQ(error.line(), row.line);
            EXPECT_TRUE(error.message().contains(row.message)) << error.message().toStdString();
            EXPECT_TRUE(error.describe().startsWith(QString("line %1: ").arg(row.line)));
        }
    }
}

// Each object one line deeper than the one around it.
QByteArray nested(int depth)
{
    QByteArray text;
    // The object with index i opens on line i + 1, and the matching "end" lines follow after the
    // last object. That makes line numbers and depths equal on the way down.
    for (int i = 0; i < depth; ++i)
        text += "object A" + QByteArray::number(i) + ": TMLabel\r\n";
    for (int i = 0; i < depth; ++i)
        text += "end\r\n";
    return text;
}

// Follows the first child at each level, which is enough for the chains nested makes. It loops
// instead of calling itself, and an object without children counts as depth 1.
int depthOf(const TDfmObject& object)
{
    int depth = 1;
    for (const TDfmObject* inner = &object; !inner->children.empty();
         inner = &inner->children.front())
        ++depth;
    return depth;
}

TEST(DfmTextReader, NestingIsReadUpToItsLimitAndRefusedBeyondWithoutExhaustingTheStack)
{
    EXPECT_EQ(depthOf(readDfmText(nested(MaxObjectNesting))), MaxObjectNesting);
    // One level too many checks the limit itself. The two large depths would use up the stack of a
    // reader that called itself for each level before it checked.
    for (const int depth : {MaxObjectNesting + 1, 20000, 1000000}) {
        SCOPED_TRACE(depth);
        try {
            readDfmText(nested(depth));
            ADD_FAILURE() << "no error";
        } catch (const TDfmError& error) {
            // The line stays the same for the three depths, which shows that reading stops at the
            // first object past the limit and doesn't go on to the innermost one.
            EXPECT_EQ(error.line(), MaxObjectNesting + 1) << "the first object too deep";
            EXPECT_TRUE(error.message().contains("nested more than 32 levels"))
                << error.message().toStdString();
        }
    }
}

} // namespace
