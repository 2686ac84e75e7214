/*
 * Checks each component file in the fixtures folder with a test of its own. A file is read into a
 * widget, written out, compared with its own bytes and read again. The property tables of both
 * widgets are then compared entry by entry.
 */
#include "objects/class_registry.h"
#include "objects/component_text.h"
#include "objects/dfm_value.h"
#include "registry_snapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QByteArray readFixture(const QString& path)
{
    QFile file(path);
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class ComponentFixture : public ::testing::TestWithParam<QString> {};

// Every fixture is written as the writer writes it: reading and writing it
// again must give the same bytes, and a second reading an equal component.
TEST_P(ComponentFixture, ReadsAndWritesBackByteForByte)
{
    const QByteArray text = readFixture(GetParam());
    std::unique_ptr<QWidget> component;
    try {
        component = readComponentText(text);
    } catch (const TDfmError& error) {
        // FAIL() leaves the test, so the null component is not dereferenced below.
        FAIL() << error.describe().toStdString();
    }
    const QByteArray written = writeComponentText(*component);
    EXPECT_EQ(written.toStdString(), text.toStdString());
    const std::unique_ptr<QWidget> again = readComponentText(written);
    EXPECT_EQ(again->objectName(), component->objectName());
    const auto first = tableSnapshot(*component);
    const auto second = tableSnapshot(*again);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].path, second[i].path);
        EXPECT_TRUE(first[i].value == second[i].value) << first[i].path.toStdString();
    }
}

std::vector<QString> fixtureFiles()
{
    std::vector<QString> files;
    const QDir folder(QStringLiteral(QUILL_FIXTURES "/components"));
    for (const QString& name : folder.entryList({"*.dfm"}, QDir::Files, QDir::Name))
        files.push_back(folder.filePath(name));
    return files;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ComponentFixture, ::testing::ValuesIn(fixtureFiles()),
                         [](const auto& testInfo) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and each must be unique: "a-b.c.dfm" becomes "a_b_c", so a
                             // second file "a_b-c.dfm" would clash.
                             QString name = QFileInfo(testInfo.param).completeBaseName();
                             name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return name.toStdString();
                         });

} // namespace
