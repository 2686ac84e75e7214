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
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(before[i].value == after[i].value)
            << before[i].path.toStdString() << ": " << describe(before[i].value) << " became "
            << describe(after[i].value);
}

INSTANTIATE_TEST_SUITE_P(Classes, RegisteredClass, ::testing::ValuesIn(registeredClassNames()),
                         [](const auto& param) { return param.param.toStdString(); });

} // namespace
