/*
 * Sends an object of each registered class through its component text and compares the setting
 * tables before and after. The class names come from TClassRegistry, and both parameterized tests
 * run once per name. The first test writes and reads a fresh object, so a default that the writer
 * omits and the reader's object lacks shows up as a difference. The second turns one truth setting
 * at a time on an object of its own.
 */
#include "registry_snapshot.h"

#include "objects/component_text.h"

#include <gtest/gtest.h>

namespace {

std::vector<QString> registeredClassNames()
{
    std::vector<QString> names;
    for (const TClassInfo& info : TClassRegistry::instance().classes())
        names.push_back(info.className);
    return names;
}

class RegisteredClass : public ::testing::TestWithParam<QString> {};

// What the writer leaves out must be what the reader's fresh object has.
TEST_P(RegisteredClass, FreshObjectReadsBackEqual)
{
    const std::unique_ptr<QWidget> fresh = createRegistered(GetParam());
    const std::unique_ptr<QWidget> back = readComponentText(writeComponentText(*fresh));
    EXPECT_STREQ(back->metaObject()->className(), fresh->metaObject()->className());
    const auto before = tableSnapshot(*fresh);
    const auto after = tableSnapshot(*back);
    // The loop below reads both tables with one index, so a difference in length has to end the
    // test first.
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(before[i].value == after[i].value)
            << before[i].path.toStdString() << ": " << describe(before[i].value) << " became "
            << describe(after[i].value);
}

// Settings that reading takes from another one: an image's display style
// sets its sizing flags.
bool followsAnotherSetting(const QString& className, const QString& path)
{
    return className == u"TMImage" &&
           (path == u"AutoSize" || path == u"Center" || path == u"Stretch");
}

// A truth setting the author turned away from what a fresh object holds
// must come back, whatever the class's declared default is.
TEST_P(RegisteredClass, EveryFlippedTruthSettingReadsBack)
{
    const std::unique_ptr<QWidget> fresh = createRegistered(GetParam());
    const TClassInfo& info = *TClassRegistry::instance().of(*fresh);
    for (const TDfmProperty& property : tableSnapshot(*fresh)) {
        // Truth settings are recognised by their value, an identifier spelled True or False,
        // because the snapshot carries no declared type here.
        if (property.value.kind != TDfmValue::Kind::Identifier ||
            (property.value.text != u"True" && property.value.text != u"False") ||
            followsAnotherSetting(info.className, property.path))
            continue;
        const TDfmValue flipped =
            TDfmValue::fromIdentifier(property.value.text == u"True" ? "False" : "True");
        // Each flip gets a new object, so an earlier flip can't influence or mask a later one.
        const std::unique_ptr<QWidget> changed = createRegistered(GetParam());
        assignProperty(info.table(), info.target(changed.get()), {property.path, flipped, 0},
                       info.className);
        const std::unique_ptr<QWidget> back = readComponentText(writeComponentText(*changed));
        const std::optional<TDfmValue> read = valueAt(*back, property.path);
        ASSERT_TRUE(read.has_value()) << property.path.toStdString();
        EXPECT_EQ(describe(*read), describe(flipped)) << property.path.toStdString();
    }
}

// The class name becomes the suffix of the test name. GoogleTest allows only letters, digits and
// underscores there and rejects duplicates, so registered names must keep to that.
INSTANTIATE_TEST_SUITE_P(Classes, RegisteredClass, ::testing::ValuesIn(registeredClassNames()),
                         [](const auto& param) { return param.param.toStdString(); });

} // namespace
