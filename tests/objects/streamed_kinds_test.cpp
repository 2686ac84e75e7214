/*
 * Checks the defaults of the streamed kinds and what happens to their settings on the way through
 * component text. Default tests build a fresh object for each row and read one path from its class
 * table. The other tests start from an object or from a short text made by readObject, pass it
 * through readComponentText and in part writeComponentText, and then look at the Qt widget, the
 * object's fields or the written bytes. The written form leaves out certain values that equal the
 * default, so reading relies on fresh objects having the same defaults.
 */
#include "objects/class_registry.h"
#include "objects/component_text.h"
#include "objects/edit_object.h"
#include "objects/image_button_object.h"
#include "registry_snapshot.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The kinds that carry the sound, comment and click groups.
const QStringList groupKinds{"TMButton",      "TMImageButton", "TMImage", "TMEdit",
                             "TMRadioButton", "TMCheckBox",    "TMBevel"};

// The value a fresh object of the class has at the property path.
std::optional<TDfmValue> defaultValue(const QString& className, const QString& path)
{
    const std::unique_ptr<QWidget> component = createRegistered(className);
    // The result is a value of its own, so it outlives the component that is destroyed on return.
    return valueAt(*component, path);
}

void expectDefault(const QString& className, const QString& path, const TDfmValue& expected)
{
    const std::optional<TDfmValue> actual = defaultValue(className, path);
    // ASSERT_TRUE leaves only this function, not the test that calls it, so the caller's loop
    // still checks its remaining rows. It also guards the dereference below.
    ASSERT_TRUE(actual) << className.toStdString() << " has no property " << path.toStdString();
    EXPECT_TRUE(*actual == expected)
        << className.toStdString() << "." << path.toStdString() << " is " << describe(*actual)
        << ", expected " << describe(expected);
}

// Calls inside this unnamed namespace find this function before the one of the same signature in
// registry_snapshot.h. Outside the namespace an unqualified call would be ambiguous.
TDfmValue number(qint64 n)
{
    return TDfmValue::fromInteger(n);
}
TDfmValue name(const char* identifier)
{
    return TDfmValue::fromIdentifier(QString::fromLatin1(identifier));
}
TDfmValue text(const char* s)
{
    return TDfmValue::fromString(QString::fromUtf8(s));
}
// The data of a picture property that holds no picture.
TDfmValue noPicture()
{
    // An absent picture is one zero byte, not an empty array; the two would not compare as the
    // same bytes.
    return TDfmValue::fromBinary(QByteArray(1, '\0'));
}

TEST(StreamedKinds, FreshObjectsHaveTheirKindsDefaults)
{
    struct Row {
        const char* className;
        const char* path;
        TDfmValue expected;
    };
    // These are the values before the factory adds its own. An edit has an empty Text here, for
    // example, while one made by the factory starts with "New Edit". Paths with a dot reach into a
    // nested setting such as a font or a picture.
    const Row rows[] = {
        {"TMButton", "ButtomType", text("Normal")},
        {"TMButton", "DSound", name("False")},
        {"TMButton", "Font.Name", text("MS Sans Serif")},
        {"TMButton", "FontIn.Name", text("MS Sans Serif")},
        {"TMButton", "FontOut.Height", number(-11)},
        {"TMButton", "FontDown.Color", name("clWindowText")},
        {"TMImageButton", "ButtonLayout", name("bbsImageStretch")},
        {"TMImageButton", "ButtonStyle", name("bbsDefault")},
        {"TMImageButton", "Margin", number(2)},
        {"TMImageButton", "Spacing", number(2)},
        {"TMImageButton", "ButtomType", text("Normal")},
        {"TMImageButton", "Slide", name("False")},
        {"TMImageButton", "ImageNormal.Data", noPicture()},
        {"TMImageButton", "ImageDown.Data", noPicture()},
        {"TMImageButton", "ImageOver.Data", noPicture()},
        {"TMImageButton", "Font.Name", text("MS Sans Serif")},
        {"TMImageButton", "Enabled", name("True")},
        {"TMImage", "PictureIn.Data", noPicture()},
        {"TMImage", "PictureOut.Data", noPicture()},
        {"TMImage", "PictureDown.Data", noPicture()},
        {"TMImage", "Picture.Data", noPicture()},
        {"TMImage", "DisplayStyle", text("Normal")},
        {"TMImage", "Supported", name("True")},
        {"TMImage", "SelectPic", number(1)},
        {"TMImage", "DSound", name("True")},
        {"TMImage", "DDesign", name("True")},
        {"TMImage", "WindowsMoveHandle", name("False")},
        {"TImage", "AutoSize", name("False")},
        {"TImage", "Stretch", name("False")},
        {"TImage", "Picture.Data", noPicture()},
        {"TMAvi", "AutoSize", name("True")},
        {"TMAvi", "Transparent", name("True")},
        {"TMAvi", "Active", name("False")},
        {"TMAvi", "Files", text("")},
        {"TMEdit", "RetryTime", number(0)},
        {"TMEdit", "AccurateText", text("Qom")},
        {"TMEdit", "ErrorCaption", text("Invalid text, please retry..")},
        {"TMEdit", "ErrorInformation", text("Invalid")},
        {"TMEdit", "FailedCaption", text("Invalid text, exit.")},
        {"TMEdit", "FailedInformation", text("Invalid")},
        {"TMEdit", "TOrder", number(0)},
        {"TMEdit", "Text", text("")},
        {"TMRadioButton", "NeedCheck", name("True")},
        {"TMRadioButton", "ErrorCaption", text("Please select the radio button.")},
        {"TMRadioButton", "ErrorInformation", text("Invalid")},
        {"TMRadioButton", "Checked", name("False")},
        {"TMCheckBox", "NeedCheck", name("True")},
        {"TMCheckBox", "ErrorCaption", text("Please select the check box.")},
        {"TMCheckBox", "ErrorInformation", text("Invalid")},
        {"TMCheckBox", "State", name("cbUnchecked")},
        {"TMBevel", "Style", name("bsy_Lowered")},
        {"TMBevel", "Shape", name("bsa_Box")},
        {"TMBevel", "FillStyle", name("fsSolid")},
        {"TMBevel", "StartColor", name("clWhite")},
        {"TMBevel", "EndColor", name("clBlack")},
        {"TMBevel", "DSound", name("True")},
        {"TMBevel", "DDesign", name("True")},
        {"TMBevel", "ClickFiles", text("")},
        {"TMBevel", "WindowsMoveHandle", name("False")},
        {"TForm", "Visible", name("False")},
        {"TForm", "Color", name("clBtnFace")},
    };
    for (const Row& row : rows)
        expectDefault(row.className, row.path, row.expected);
}

TEST(StreamedKinds, FreshObjectsStartWithTheGroupsDefaults)
{
    struct Row {
        const char* path;
        TDfmValue expected;
    };
    // Every row is checked on every class in groupKinds, 7 times 19 checks in all. A property that
    // only some of these kinds have belongs in the table of the test above. ShowHint is off and
    // CommentName empty at this stage; the factory sets both later.
    const Row rows[] = {
        {"Sound", name("False")},
        {"SoundType", text("None")},
        {"SoundOut", name("False")},
        {"SoundOutType", text("None")},
        {"SoundDown", name("False")},
        {"SoundDownType", text("None")},
        {"SoundUp", name("False")},
        {"SoundUpType", text("None")},
        {"ClickAction", text("None")},
        {"Parameter", text("")},
        {"StartDirectory", text("")},
        {"Close", name("False")},
        {"CommentText", text("")},
        {"CommentViewer", text("")},
        {"GraphicComment.Data", noPicture()},
        {"GraphicCommentViewer", text("")},
        {"CursorFile", text("")},
        {"CommentName", text("")},
        {"ShowHint", name("False")},
    };
    for (const QString& className : groupKinds)
        for (const Row& row : rows)
            expectDefault(className, row.path, row.expected);
}

// A preset text that the author empties must not come back as the preset.
TEST(StreamedKinds, EmptiedPresetTextsStayEmpty)
{
    struct Row {
        const char* className;
        const char* path;
    };
    // Each of these starts with a text that is not empty, such as "Normal" for ButtomType.
    // Emptying it is therefore a change that has to be written. If the writer left the empty text
    // out, reading would build a fresh object and the preset would be back.
    const Row rows[] = {
        {"TMButton", "ButtomType"},  {"TMImageButton", "ButtomType"},
        {"TMImage", "DisplayStyle"}, {"TMEdit", "AccurateText"},
        {"TMEdit", "FailedCaption"}, {"TMEdit", "FailedInformation"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.className) + "." + row.path);
        const std::unique_ptr<QWidget> component = createRegistered(row.className);
        const TClassInfo* info = TClassRegistry::instance().of(*component);
        // Sets the value by its path, so one loop serves properties of different classes.
        assignProperty(info->table(), info->target(component.get()),
                       {row.path, TDfmValue::fromString({}), 0}, info->className);
        // One full round trip: the object read back is a new one, so its value can only come from
        // the text or from its class's defaults.
        const std::unique_ptr<QWidget> back = readComponentText(writeComponentText(*component));
        // Kept in a variable because the iterator found below points into it.
        const auto properties = tableSnapshot(*back);
        const auto found = std::find_if(properties.begin(), properties.end(),
                                        [&](const TDfmProperty& p) { return p.path == row.path; });
        // Has to stop the test here, as the end iterator must not be dereferenced.
        ASSERT_NE(found, properties.end());
        EXPECT_TRUE(found->value == TDfmValue::fromString({})) << describe(found->value);
    }
}

TEST(ImageButtonGaps, MarginAndSpacingAreStoredOnlyWhenNotTwo)
{
    struct Row {
        int margin;
        int spacing;
    };
    // The pairs cover both left out, each one stored alone, and both stored. Zero differs from the
    // default 2 and so must be written, and a negative spacing must keep its sign.
    for (const Row& row : {Row{2, 2}, Row{0, 2}, Row{2, 7}, Row{5, -1}}) {
        TMImageButton button;
        button.Margin = row.margin;
        button.Spacing = row.spacing;
        const QByteArray written = writeComponentText(button);
        // The full line with its indent and line end is compared, so that a right name with a
        // wrong number or format fails too.
        const QByteArray marginLine = "  Margin = " + QByteArray::number(row.margin) + "\r\n";
        const QByteArray spacingLine = "  Spacing = " + QByteArray::number(row.spacing) + "\r\n";
        // Looks for the bare name, which shows that no such line exists in any form when the value
        // is 2.
        EXPECT_EQ(written.contains("Margin"), row.margin != 2) << written.toStdString();
        EXPECT_EQ(written.contains(marginLine), row.margin != 2);
        EXPECT_EQ(written.contains("Spacing"), row.spacing != 2) << written.toStdString();
        EXPECT_EQ(written.contains(spacingLine), row.spacing != 2);
        const std::unique_ptr<QWidget> back = readComponentText(written);
        const auto* read = dynamic_cast<TMImageButton*>(back.get());
        ASSERT_TRUE(read);
        // For a value of 2 no line was written, so this also proves that a fresh button supplies
        // the 2.
        EXPECT_EQ(read->Margin, row.margin);
        EXPECT_EQ(read->Spacing, row.spacing);
    }
}

std::unique_ptr<QWidget> readObject(const QByteArray& header, const QByteArray& properties)
{
    return readComponentText(header + "\r\n" + properties + "end\r\n");
}

TEST(StreamedKinds, ReadSettingsActOnTheWidget)
{
    const auto button = readObject("object B: TMButton", "  Caption = 'Go'\r\n"
                                                         "  Font.Name = 'Courier New'\r\n"
                                                         "  Font.Style = [fsBold]\r\n");
    // The cast to the Qt class shows that the object is itself the widget, so the checks below ask
    // what Qt will display and not what the object has stored.
    const auto* push = qobject_cast<QPushButton*>(button.get());
    ASSERT_TRUE(push);
    EXPECT_EQ(push->text(), "Go");
    EXPECT_EQ(push->font().family(), "Courier New");
    EXPECT_TRUE(push->font().bold());

    // The password character has no field of its own in these checks; it must show up as Qt's
    // password echo mode, while text still returns the real characters.
    const auto edit = readObject("object E: TMEdit", "  MaxLength = 8\r\n"
                                                     "  PasswordChar = '*'\r\n"
                                                     "  ReadOnly = True\r\n"
                                                     "  Text = 'secret'\r\n");
    const auto* line = qobject_cast<QLineEdit*>(edit.get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->maxLength(), 8);
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(line->isReadOnly());
    EXPECT_EQ(line->text(), "secret");

    const auto box = readObject("object C: TMCheckBox", "  Caption = 'Maybe'\r\n"
                                                        "  State = cbGrayed\r\n");
    const auto* check = qobject_cast<QCheckBox*>(box.get());
    ASSERT_TRUE(check);
    EXPECT_EQ(check->text(), "Maybe");
    // The gray state is Qt's partially checked one, which a plain yes or no could not express.
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);

    // The header has a class but no object name, and this form must be readable as well.
    const auto hint = readObject("object TCustomHintLabel", "  Enabled = False\r\n"
                                                            "  WordWrap = True\r\n");
    const auto* label = qobject_cast<QLabel*>(hint.get());
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->isEnabled());
    EXPECT_TRUE(label->wordWrap());
}

TEST(StreamedKinds, CheckedAndStateOfACheckBoxAgree)
{
    struct Row {
        QByteArray properties;
        const char* state;
        bool checked;
    };
    // Both properties describe one state, so the line read last decides. Gray followed by Checked
    // = False ends unchecked, while Checked = True followed by gray ends gray. Gray does not count
    // as checked.
    const Row rows[] = {
        {"  Checked = True\r\n", "cbChecked", true},
        {"  State = cbChecked\r\n", "cbChecked", true},
        {"  Checked = True\r\n  State = cbGrayed\r\n", "cbGrayed", false},
        {"  State = cbGrayed\r\n  Checked = False\r\n", "cbUnchecked", false},
    };
    for (const Row& row : rows) {
        const auto box = readObject("object C: TMCheckBox", row.properties);
        SCOPED_TRACE(row.properties.toStdString());
        const QByteArray written = writeComponentText(*box);
        // For a gray or unchecked box this expects that no Checked = True line is written, since
        // reading it back could change the state.
        EXPECT_EQ(written.contains("  Checked = True\r\n"), row.checked);
        const QByteArray stateLine = "  State = " + QByteArray(row.state) + "\r\n";
        // The unchecked state is the default and is left out; the other two must be written by
        // name.
        EXPECT_EQ(written.contains(stateLine), qstrcmp(row.state, "cbUnchecked") != 0);
    }
}

// The length limit is for typing: a preset text longer than it must still
// survive saving and reading.
TEST(StreamedKinds, EditKeepsAPresetTextLongerThanItsLimit)
{
    // Ten characters against a limit of 4. QLineEdit cuts a text to its maximum length, so passing
    // the limit on to the widget unchanged would leave only "ABCD".
    const auto edit = readObject("object E: TMEdit", "  MaxLength = 4\r\n"
                                                     "  Text = 'ABCDEFGHIJ'\r\n");
    const auto* read = dynamic_cast<TMEdit*>(edit.get());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text(), "ABCDEFGHIJ");
    // The limit itself must survive as read and not be raised to fit the text.
    EXPECT_EQ(read->MaxLength, 4);
    const QByteArray written = writeComponentText(*edit);
    EXPECT_TRUE(written.contains("  MaxLength = 4\r\n"));
    EXPECT_TRUE(written.contains("  Text = 'ABCDEFGHIJ'\r\n"));
}

TEST(StreamedKinds, ValuesOutsideAnEnumerationAreRefusedWithTheirLine)
{
    try {
        readObject("object B: TMBevel", "  Left = 1\r\n  Shape = bsa_Oval\r\n");
        // Reached only if reading did not throw. An exception of another type would pass the
        // handler below and fail the test as well.
        FAIL() << "an unknown shape was accepted";
    } catch (const TDfmError& error) {
        EXPECT_EQ(error.line(), 3);
        EXPECT_TRUE(error.message().contains("bsa_Oval")) << error.describe().toStdString();
    }
}

} // namespace
