// One Boolean text, read by every reader of a stored file: a page block's
// key, an object's keyed block and its component text. The writers write
// only "True" and "False"; anything else a reader meets came from elsewhere.
#include "objects/component_text.h"
#include "objects/dfm_value.h"
#include "objects/keyed_block_format.h"
#include "objects/label_object.h"
#include "project/page_block_keys.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct TruthCase {
    const char* text;
    const char* componentValue;    // the text as a component text line spells it
    bool read;                     // what a page key and a keyed block give
    std::optional<bool> component; // nothing: the component text is refused
};

const TruthCase truthCases[] = {
    {"True", "True", true, true},
    {"true", "true", false, std::nullopt},
    {"TRUE", "TRUE", false, std::nullopt},
    {"1", "1", false, std::nullopt},
    {"False", "False", false, false},
    {"", "''", false, std::nullopt},
    {"Maybe", "Maybe", false, std::nullopt},
};

// The page starts with the opposite of what the key should give, so a key
// that is not applied shows.
bool pageKeyRead(const QString& text, bool expected)
{
    A_CForm page = newReaderPage();
    page.FadeIn = !expected;
    TPageFrame frame;
    applyPageKeys({{QStringLiteral("FadeIn"), text}}, page, frame, QStringLiteral("test"));
    return page.FadeIn;
}

std::optional<bool> componentRead(const char* value)
{
    try {
        const std::unique_ptr<QWidget> read = readComponentText(
            QByteArray("object A: TMLabel\r\n  Close = ") + value + "\r\nend\r\n");
        const auto* label = dynamic_cast<const TMLabel*>(read.get());
        return label ? std::optional<bool>(label->click.Close) : std::nullopt;
    } catch (const TDfmError&) {
        return std::nullopt;
    }
}

TEST(StoredTruth, EveryReaderTakesOnlyTheExactTrueAsTrue)
{
    for (const TruthCase& c : truthCases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(pageKeyRead(text, c.read), c.read) << "page block key";
        EXPECT_EQ(truthKey().read(text), c.read) << "keyed block";
        EXPECT_EQ(componentRead(c.componentValue), c.component) << "component text";
    }
}

} // namespace
