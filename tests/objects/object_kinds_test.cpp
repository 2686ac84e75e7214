/*
 * Checks the tables that tie registered classes to object kinds. The tests create a control from
 * its registry entry and ask kindOf or selfSizingOf about the finished widget, so the answer comes
 * from the object and not from the name used to look it up. Two of them cover the whole registry:
 * one by comparing its size with the expected rows, the other by walking through it.
 */
#include "objects/class_registry.h"
#include "objects/object_kinds.h"
#include "objects/property_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace {

TEST(ObjectKinds, EveryRegisteredClassIsRecognisedAsItsKind)
{
    struct Row {
        const char* className;
        TObjectKind kind;
    };
    // Being registered doesn't make a class an object kind. TMPHtml and TMPFlash have one, while
    // TMHtml and TMFlash, which differ by one letter, have none.
    const Row rows[] = {
        {"TMLabel", kindLabel},
        {"TMButton", kindButton},
        {"TMImageButton", kindImageButton},
        {"TMImage", kindImage},
        {"TMMediaPlayer", kindMediaPlayer},
        {"TMRichTextBox", kindRichText},
        {"TMPHtml", kindBrowser},
        {"TMHtml", kindNone},
        {"TMScrollText", kindScrollText},
        {"TMAvi", kindAvi},
        {"TMALabel", kindALabel},
        {"TMALinkLabel", kindALinkLabel},
        {"TMEdit", kindEdit},
        {"TMMemo", kindMemo},
        {"TMText", kindText},
        {"TMRadioButton", kindRadioButton},
        {"TMCheckBox", kindCheckBox},
        {"TMSlideShow", kindSlideShow},
        {"TMPFlash", kindFlash},
        {"TMFlash", kindNone},
        {"TMBevel", kindBevel},
        {"TImage", kindPicture},
        {"TCustomHintLabel", kindNone},
        {"TForm", kindNone},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        const TClassInfo* info = TClassRegistry::instance().find(row.className);
        ASSERT_TRUE(info);
        const std::unique_ptr<QWidget> control(info->create());
        EXPECT_EQ(kindOf(*control), row.kind);
        // Where the kind has an entry, the mapping must also lead back to the same class. Kinds
        // without an entry skip this step.
        if (const TKindInfo* kind = kindInfo(row.kind)) {
            EXPECT_STREQ(kind->className, row.className);
        }
    }
    // The loop can't notice a class that has no row. Comparing the counts makes a newly registered
    // class fail here until it gets one.
    EXPECT_EQ(TClassRegistry::instance().classes().size(), std::size(rows));
}

TEST(ObjectKinds, CodesWithoutAnObjectKindHaveNoInfo)
{
    for (const int code : {0, 10, 19, 22, -1})
        EXPECT_EQ(kindInfo(code), nullptr) << code;
    EXPECT_EQ(kindInfo(kindALinkLabel)->defaultSize, QSize(162, 25));
    EXPECT_STREQ(kindInfo(kindBrowser)->paletteName, "Browser");
}

// The grabs, the nudges and the property grid leave to these objects the
// part of their size that their content sets; every other class keeps its
// size whatever its AutoSize says.
TEST(ObjectKinds, OnlyTheSelfSizingKindsFollowTheirContentAndOnlyWithAutoSizeOn)
{
    // A class missing from this map is expected to give None with either setting.
    const std::map<std::string, TSelfSizing> selfSizing{
        {"TMLabel", TSelfSizing::WholeSize},      {"TMImage", TSelfSizing::WholeSize},
        {"TMAvi", TSelfSizing::WholeSize},        {"TMALabel", TSelfSizing::WholeSize},
        {"TMALinkLabel", TSelfSizing::WholeSize}, {"TMText", TSelfSizing::WholeSize},
        {"TMEdit", TSelfSizing::Height},
    };
    for (const TClassInfo& info : TClassRegistry::instance().classes()) {
        const std::string className = info.className.toStdString();
        SCOPED_TRACE(className);
        const std::unique_ptr<QWidget> control(info.create());
        // Some classes may lack the property. For them nothing is assigned below, and both rounds
        // expect None.
        const bool hasAutoSize = info.table().find(QStringLiteral("AutoSize")) != nullptr;
        // A self-sizing class without AutoSize would expect None in both rounds and pass
        // unnoticed, so the property is demanded here.
        if (selfSizing.count(className)) {
            EXPECT_TRUE(hasAutoSize);
        }
        for (const char* autoSize : {"True", "False"}) {
            if (hasAutoSize)
                assignProperty(info.table(), info.target(control.get()),
                               {QStringLiteral("AutoSize"),
                                TDfmValue::fromIdentifier(QLatin1String(autoSize))},
                               info.className);
            const auto expected = selfSizing.find(className);
            // The string_view makes this a comparison of characters; two plain char pointers would
            // compare addresses.
            const bool on = hasAutoSize && autoSize == std::string_view("True");
            // TMEdit shows the finer case: with AutoSize on, its content sets just the height, and
            // with it off, nothing. A class outside the map stays at None even when AutoSize is
            // on.
            EXPECT_EQ(selfSizingOf(*control),
                      on && expected != selfSizing.end() ? expected->second : TSelfSizing::None)
                << "AutoSize " << autoSize;
        }
    }
}

} // namespace
