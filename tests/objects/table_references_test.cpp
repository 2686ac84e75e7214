/*
 * Checks that tables which refer to properties by path reject wrong references with
 * std::logic_error at the moment they are built. One test adds keys, texts and pictures to a keyed
 * table over the memo's property table; the other builds property tables from a catalogue with a
 * list of copied names.
 */
#include "objects/keyed_block_table.h"
#include "objects/memo_object.h"
#include "objects/property_catalogue.h"
#include "objects/rich_text_box_object.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Tables that name properties by path fail when they are built, not when a
// file first meets the mistake.

TEST(TableReferences, AKeyedTableNamesOnlyPropertiesItsClassHoldsInTheKeysType)
{
    TKeyedTable<TMyMemo> keys(memoTable());
    // Valid references of each sort come first, which shows that the failures below are due to
    // their paths and types and not to the calls as such.
    EXPECT_NO_THROW(keys.key("  F.Name = ", "Font.Name", stringKey()));
    EXPECT_NO_THROW(keys.text("Lines", true));
    EXPECT_NO_THROW(keys.picture("  GraphicComment = ", "GraphicComment"));

    EXPECT_THROW(keys.key("  X = ", "NoSuchProperty", stringKey()), std::logic_error);
    EXPECT_THROW(keys.key("  X = ", "Font.NoSuchProperty", stringKey()), std::logic_error);
    EXPECT_THROW(keys.key("  X = ", "WordWrap.Inner", truthKey()), std::logic_error);
    // The path may exist and still be refused, because the key's type has to match what the
    // property holds.
    EXPECT_THROW(keys.key("  X = ", "WordWrap", stringKey()), std::logic_error);
    EXPECT_THROW(keys.text("Font", true), std::logic_error);
    EXPECT_THROW(keys.picture("  X = ", "Lines"), std::logic_error);
    EXPECT_THROW(keys.picture("  X = ", "GraphicComment", {}, "WordWrap"), std::logic_error);
    // A table that belongs to another class is refused as a whole, before any key is added.
    EXPECT_THROW(TKeyedTable<TMyMemo>{richTextBoxTable()}, std::logic_error);
}

TEST(TableReferences, ATableMarksOnlyPropertiesOfItsOrderAsCopied)
{
    struct Sample {
        int Kept = 0;
        int Copied = 0;
    };
    TPropCatalogue<Sample> c;
    c.field("Kept", &Sample::Kept, integerCodec());
    c.field("Copied", &Sample::Copied, integerCodec());

    // The first list gives the table's properties in order, the second those to be marked as
    // copied.
    const TPropTable table = c.build("Kept, Copied", "Copied");
    EXPECT_FALSE(table.find("Kept")->copied);
    EXPECT_TRUE(table.find("Copied")->copied);

    // Copied is known to the catalogue but left out of this order, which is enough to refuse it.
    // The next line has a name that is known nowhere; its spelling is deliberate.
    EXPECT_THROW(c.build("Kept", "Copied"), std::logic_error);
    EXPECT_THROW(c.build("Kept, Copied", "Coppied"), std::logic_error);
}

} // namespace
