/*
 * Checks the link between registered classes and object kinds in both directions. Each class in
 * the table is found in the registry and built, the live widget is passed to kindOf, and kindInfo
 * must lead back to the same class name. A second test covers codes for which kindInfo has no
 * entry.
 */
#include "objects/class_registry.h"
#include "objects/object_kinds.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectKinds, EveryRegisteredClassIsRecognisedAsItsKind)
{
    struct Row {
        const char* className;
        TObjectKind kind;
    };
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
        // Rows whose kind has no info, such as those without a kind code of their own, skip the
        // way back.
        if (const TKindInfo* kind = kindInfo(row.kind)) {
            EXPECT_STREQ(kind->className, row.className);
        }
    }
    // Ties the table to the registry: a class registered without a row here makes the sizes
    // differ, so its kind has to be decided here too.
    EXPECT_EQ(TClassRegistry::instance().classes().size(), std::size(rows));
}

TEST(ObjectKinds, CodesWithoutAnObjectKindHaveNoInfo)
{
    for (const int code : {0, 10, 19, 22, -1})
        EXPECT_EQ(kindInfo(code), nullptr) << code;
    EXPECT_EQ(kindInfo(kindALinkLabel)->defaultSize, QSize(162, 25));
    EXPECT_STREQ(kindInfo(kindBrowser)->paletteName, "Browser");
}

} // namespace
