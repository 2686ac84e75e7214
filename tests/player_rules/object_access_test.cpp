/*
 * Checks the functions that read settings from a plain QWidget without the caller knowing its
 * class. A table states what each class carries. Stored creates an object by class name through
 * the registry and writes its properties by their stored names, and the test then reads them back
 * through the access functions. A setting the class lacks must come back as a null pointer or a
 * default value, as it must for a bare QWidget.
 */
#include "player/object_access.h"

#include "objects/class_registry.h"
#include "objects/dfm_value.h"
#include "objects/property_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Which setting groups and single settings a class carries; `clickTarget`
// is the stored name of its click target, empty without a click action.
struct KindCase {
    const char* className;
    bool sounds;
    bool comments;
    const char* clickTarget;
    bool cursorFile;
    bool buttonRole;
    bool moveHandle;
};

// The click target is stored as "ClickFiles" for TMBevel, TMMediaPlayer and TMSlideShow and as
// "Files" for the other classes that have one. clickOf() must hide the difference: the test reads
// `Files` in both cases.
const std::vector<KindCase> kindCases{
    {"TMLabel", true, true, "Files", true, false, true},
    {"TMALabel", true, true, "Files", true, false, true},
    {"TMALinkLabel", true, true, "Files", true, false, true},
    {"TMText", true, true, "Files", true, false, false},
    {"TMScrollText", true, true, "Files", true, false, false},
    {"TMButton", true, true, "Files", true, true, false},
    {"TMImageButton", true, true, "Files", true, true, false},
    {"TMImage", true, true, "Files", true, false, true},
    {"TMBevel", true, true, "ClickFiles", true, false, true},
    {"TMMemo", true, true, "Files", true, false, false},
    {"TMRichTextBox", true, true, "Files", true, false, false},
    {"TMEdit", true, true, "Files", true, false, false},
    {"TMCheckBox", true, true, "Files", true, false, false},
    {"TMRadioButton", true, true, "Files", true, false, false},
    {"TMMediaPlayer", true, true, "ClickFiles", true, false, false},
    {"TMSlideShow", true, true, "ClickFiles", true, false, false},
    {"TMAvi", false, false, "", true, false, false},
    {"TMPHtml", false, false, "", false, false, false},
    {"TMHtml", false, false, "", false, false, false},
    {"TMPFlash", false, false, "", true, false, false},
    {"TMFlash", false, false, "", true, false, false},
};

// One object of a registered class, together with the class information needed to write its
// properties. The object is deleted with it.
class Stored {
public:
    explicit Stored(const char* className)
        : m_info(TClassRegistry::instance().find(QString::fromLatin1(className)))
        , m_object(m_info->create())
    {
    }
    QWidget& object() { return *m_object; }
    // Takes the property name as it is stored, which can differ from the field's name in the code.
    void set(const QString& path, const TDfmValue& value)
    {
        assignProperty(m_info->table(), m_info->target(m_object.get()), {path, value},
                       m_info->className);
    }

private:
    const TClassInfo* m_info;
    std::unique_ptr<QWidget> m_object;
};

TEST(ObjectAccess, ReadsTheSettingsEveryKindCarries)
{
    for (const KindCase& kind : kindCases) {
        // Adds the class name to each failure below, which would otherwise not tell the table row.
        SCOPED_TRACE(kind.className);
        Stored stored(kind.className);
        QWidget& object = stored.object();
        stored.set("CommentName", TDfmValue::fromString("Named"));
        EXPECT_EQ(commentNameOf(object), "Named");

        // Asserts, because the pointer is dereferenced next. A mismatch ends the whole test, so
        // the remaining classes are not checked.
        ASSERT_EQ(soundsOf(object) != nullptr, kind.sounds);
        if (kind.sounds) {
            stored.set("SoundDownType", TDfmValue::fromString("Sound7"));
            EXPECT_EQ(soundsOf(object)->SoundDownType, "Sound7");
        }
        ASSERT_EQ(commentsOf(object) != nullptr, kind.comments);
        if (kind.comments) {
            stored.set("CommentViewer", TDfmValue::fromString("Viewer"));
            EXPECT_EQ(commentsOf(object)->CommentViewer, "Viewer");
        }
        const QString clickTarget = QString::fromLatin1(kind.clickTarget);
        ASSERT_EQ(clickOf(object) != nullptr, !clickTarget.isEmpty());
        if (!clickTarget.isEmpty()) {
            stored.set(clickTarget, TDfmValue::fromString("run.exe"));
            EXPECT_EQ(clickOf(object)->Files, "run.exe");
        }
        if (kind.cursorFile)
            stored.set("CursorFile", TDfmValue::fromString("hand.cur"));
        // The setting is written only where the class has it; the other classes must answer with
        // an empty name.
        EXPECT_EQ(cursorFileOf(object), kind.cursorFile ? "hand.cur" : "");
        // "ButtomType" is the spelling under which the property is found, so it must stay. Classes
        // without a role answer "Normal".
        if (kind.buttonRole)
            stored.set("ButtomType", TDfmValue::fromString("Submit"));
        EXPECT_EQ(buttonRoleOf(object), kind.buttonRole ? "Submit" : "Normal");
        if (kind.moveHandle)
            stored.set("WindowsMoveHandle", TDfmValue::fromIdentifier("True"));
        EXPECT_EQ(windowsMoveHandleOf(object), kind.moveHandle);
    }
}

TEST(ObjectAccess, WidgetsThatAreNoObjectsCarryNothing)
{
    // Belongs to none of the object classes, so each function must fall back: null pointers, empty
    // names, the role "Normal" and no move handle.
    QWidget plain;
    EXPECT_EQ(soundsOf(plain), nullptr);
    EXPECT_EQ(commentsOf(plain), nullptr);
    EXPECT_EQ(clickOf(plain), nullptr);
    EXPECT_EQ(commentNameOf(plain), "");
    EXPECT_EQ(cursorFileOf(plain), "");
    EXPECT_EQ(buttonRoleOf(plain), "Normal");
    EXPECT_FALSE(windowsMoveHandleOf(plain));
}

} // namespace
