/*
 * Damages the fixture files at random and feeds them to the component reader. Each round starts
 * from the untouched original, so damage does not pile up. A TDfmError ends the round quietly; any
 * other exception fails the test.
 */
#include "objects/component_text.h"
#include "objects/dfm_value.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

QByteArray mutate(QByteArray text, QRandomGenerator& random)
{
    static const QByteArray significant = "'#+=[]{}(),.:-$ \r\n0123456789AFZaz";
    const int edits = 1 + random.bounded(4);
    // One to four edits. The loop ends early once the text is empty, because there is no position
    // left to choose.
    for (int i = 0; i < edits && !text.isEmpty(); ++i) {
        const qsizetype at = random.bounded(int(text.size()));
        switch (random.bounded(5)) {
        case 0:
            text[at] = char(random.bounded(256));
            break;
        case 1:
            text.remove(at, 1 + random.bounded(8));
            break;
        case 2:
            text.insert(at, significant[random.bounded(int(significant.size()))]);
            break;
        case 3:
            text.truncate(at);
            break;
        default:
            // Copies up to 39 bytes from one place to another, which can double quotes, brackets
            // or whole lines.
            text.insert(at, text.mid(random.bounded(int(text.size())), random.bounded(40)));
            break;
        }
    }
    return text;
}

// Whatever the reader is given, it either refuses it with an error or
// yields a component whose text reads back the same.
TEST(ComponentTextFuzz, MutatedFixturesNeverCrashTheReader)
{
    const QDir folder(QStringLiteral(QUILL_FIXTURES "/components"));
    // The fixed seed makes a failure repeatable. All fixtures draw from this one generator, so
    // adding a file changes the mutations of those after it.
    QRandomGenerator random(20261215);
    int accepted = 0;
    for (const QString& name : folder.entryList({"*.dfm"}, QDir::Files)) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        for (int round = 0; round < 1500; ++round) {
            const QByteArray text = mutate(original, random);
            try {
                const std::unique_ptr<QWidget> component = readComponentText(text);
                const QByteArray written = writeComponentText(*component);
                const std::unique_ptr<QWidget> again = readComponentText(written);
                // Compares the two written texts, not the mutated input, which may use a looser
                // form.
                EXPECT_EQ(writeComponentText(*again), written) << text.toStdString();
                ++accepted;
            } catch (const TDfmError&) {
            }
        }
    }
    // Some mutations (a changed digit, an added blank) keep the text valid.
    EXPECT_GT(accepted, 0);
}

} // namespace
