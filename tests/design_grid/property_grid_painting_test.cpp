/*
 * Checks the grid's drawing by rendering it to an image and examining the pixels of single cells,
 * and finally the row definitions behind the marks and key filters. The helpers work together:
 * shownGrid shows the widget and grabs its viewport, cellRect finds a cell in the same viewport
 * coordinates, and darkestLightness tells whether something dark was drawn there. A grid must have
 * its sheet filled before it is grabbed, because the image does not follow later edits.
 */
#include "design_support/property_grid_fixture.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The grid on screen, wide enough for both columns and tall enough for the
// longest sheet, as a picture.
QImage shownGrid(TPropertyGrid& grid)
{
    grid.resize(TPropertyGrid::keyColumnWidth + TPropertyGrid::valueColumnWidth, 900);
    grid.show();
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns an image.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Grabbing the viewport, not the whole widget, keeps the image's origin the same as that of
    // visualRect.
    return grid.viewport()->grab().toImage();
}

QRect cellRect(const TPropertyGrid& grid, const QString& label, int column)
{
    return grid.visualRect(grid.model()->index(grid.rowOf(label), column));
}

// Gives 0 for black up to 255 for white. An empty area also gives 255, the same as a blank cell,
// so callers should make sure the rectangle is valid before they expect blankness. QRect's right
// and bottom lie inside the rectangle, hence the inclusive loops.
int darkestLightness(const QImage& image, const QRect& area)
{
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, image.pixelColor(x, y).lightness());
    return darkest;
}

} // namespace

TEST(GridPainting, AFontRowsLookStaysInItsOwnCell)
{
    // Two projects with one Label each differ only in the font, so any other difference between
    // the pictures means that the font's look has leaked into another cell.
    TGridProject plain;
    plain.grid.showObject(plain.addObject(kindLabel), *plain.mainPage);
    const QImage plainSheet = shownGrid(plain.grid);

    TGridProject styled;
    styled.grid.showObject(styled.addObject(kindLabel), *styled.mainPage);
    TFont font = styled.grid.currentValue(styled.grid.rowOf(QStringLiteral("Font"))).value<TFont>();
    font.Style = fsBold | fsItalic | fsUnderline;
    font.Color = clRed;
    font.Height = -30;
    // Stores the font as a picked value, so no dialog is needed.
    styled.grid.storePicked(styled.grid.rowOf(QStringLiteral("Font")), QVariant::fromValue(font));
    const QImage styledSheet = shownGrid(styled.grid);

    // The cells are compared by cutting both pictures, which makes sense only if they have the
    // same size.
    ASSERT_EQ(plainSheet.size(), styledSheet.size());
    EXPECT_TRUE(plainSheet.copy(cellRect(plain.grid, QStringLiteral("Font"), 1)) !=
                styledSheet.copy(cellRect(styled.grid, QStringLiteral("Font"), 1)))
        << "the Font cell shows the font";
    // Every other cell is drawn as before: the key column whole, and the
    // value cells of the rows that do not show a font.
    const QStringList others = {"Name",      "Caption",  "FontBackColor", "Alignment",
                                "AutoSize",  "Cursor",   "Hint",          "Left",
                                "Width",     "Click Action", "File",      "Close"};
    for (int row = 0; row < plain.grid.rowCount(); ++row) {
        const QRect key = plain.grid.visualRect(plain.grid.model()->index(row, 0));
        EXPECT_TRUE(plainSheet.copy(key) == styledSheet.copy(key))
            << "key cell of row " << row;
    }
    for (const QString& label : others)
        EXPECT_TRUE(plainSheet.copy(cellRect(plain.grid, label, 1)) ==
                    styledSheet.copy(cellRect(styled.grid, label, 1)))
            << label.toStdString();
}

TEST(GridPainting, LongLabelsEndShortOfTheValueColumn)
{
    TGridProject project;
    project.grid.showObject(project.addObject(kindLabel), *project.mainPage);
    const QImage sheet = shownGrid(project.grid);
    const QRect key = cellRect(project.grid, QStringLiteral("MouseDownFontBackColor"), 0);
    ASSERT_TRUE(key.isValid());
    // Only the left edge moves, so the area is the right half of the cell. A lightness below 128
    // there proves that the label is long enough to test the cut-off.
    EXPECT_LT(darkestLightness(sheet, key.adjusted(key.width() / 2, 0, 0, 0)), 128)
        << "the label reaches into the right half";
    // right() is the last column inside the cell, so starting one before it with a width of 2
    // covers exactly the last two columns.
    EXPECT_EQ(darkestLightness(sheet, QRect(key.right() - 1, key.top(), 2, key.height())), 255)
        << "nothing is drawn in the last pixels before the value column";
}

TEST(GridPainting, EveryLabelStartsTwentySixPixelsIntoItsCell)
{
    TGridProject project;
    project.grid.showObject(project.addObject(kindLabel), *project.mainPage);
    const QImage sheet = shownGrid(project.grid);
    for (const char* label : {"Caption", "Left"}) { // without and with a group icon
        const QRect key = cellRect(project.grid, QLatin1String(label), 0);
        ASSERT_TRUE(key.isValid()) << label;
        // Covers the pixels at offsets 18 to 25, since 18 + 8 = 26. They must stay white even in
        // the row with an icon, so the icon has to end before 18 and the text may not start before
        // 26.
        const QRect beforeText(key.left() + 18, key.top(), 8, key.height());
        EXPECT_EQ(darkestLightness(sheet, beforeText), 255) << label;
        EXPECT_LT(darkestLightness(sheet, key.adjusted(26, 0, 0, 0)), 128) << label;
    }
}

TEST(GridPainting, DisabledCellsAreReadableOnTheButtonFace)
{
    TGridProject project;
    project.grid.showPage(*project.mainPage);
    const QImage sheet = shownGrid(project.grid);
    const int left = project.grid.rowOf(QStringLiteral("Left"));
    // The page's Left row has to be disabled, or the test would measure an ordinary cell.
    ASSERT_TRUE(project.grid.isDisabledCell(left));
    const QRect cell = cellRect(project.grid, QStringLiteral("Left"), 1);
    const int face = toQColor(clBtnFace).lightness();
    // The limit is relative to the face colour, because this cell's background is not white: a
    // fixed limit could be met by the background alone.
    EXPECT_LT(darkestLightness(sheet, cell), face - 60)
        << "the word stands out from the face colour it is drawn on";
}

// The rows that open a group carry the key column's mark, and the size and
// timing rows take only the keys of a number, on every sheet: the rows the
// rules name by their labels.
TEST(GridPainting, EverySheetMarksItsGroupRowsAndItsNumberRows)
{
    const QStringList groups = {"BackColor",
                                "AccurateText",
                                "NeedCheck",
                                "Hot_BackColor",
                                "FadeIn",
                                "Cursor",
                                "MouseEnterSoundType",
                                "Angle",
                                "Gradual Enabled",
                                "Shadow Enabled",
                                "Texture Enabled",
                                "Hot_Angle",
                                "Hot_Gradual Enabled",
                                "Hot_Shadow Enabled",
                                "Hot_Texture Enabled",
                                "Left",
                                "Start Action",
                                "Click Action"};
    const QStringList numbers = {"Top",    "Height",  "Width",   "Left",  "Step",
                                 "Margin", "Spacing", "Step(%)", "Delay", "Interval(ms)"};
    TGridProject project;
    // The null entry stands for the page, which has no widget here and is shown through showPage.
    std::vector<QWidget*> objects{nullptr}; // the page first
    for (const TObjectKind kind :
         {kindLabel, kindButton, kindImageButton, kindImage, kindMediaPlayer, kindRichText,
          kindBrowser, kindScrollText, kindAvi, kindALabel, kindALinkLabel, kindEdit, kindMemo,
          kindText, kindRadioButton, kindCheckBox, kindSlideShow, kindFlash, kindBevel})
        objects.push_back(&project.addObject(kind));
    for (QWidget* object : objects) {
        if (object)
            project.grid.showObject(*object, *project.mainPage);
        else
            project.grid.showPage(*project.mainPage);
        for (int row = 0; row < project.grid.rowCount(); ++row) {
            const TRowDefinition& definition = *project.grid.definitionAt(row);
            SCOPED_TRACE(definition.label.toStdString() + " of kind " +
                         std::to_string(object ? kindOf(*object) : 0));
            // Compares in both directions: a listed row must open a group and an unlisted one must
            // not. Labels match whole, so Angle and Hot_Angle need separate entries.
            EXPECT_EQ(definition.opensGroup, groups.contains(definition.label));
            // Left is in both lists, so it opens a group and also takes only number keys. Rows in
            // neither the number list nor the password case must accept any key.
            const TCellKeys keys = definition.label == u"PasswordChar"  ? TCellKeys::OneCharacter
                                   : numbers.contains(definition.label) ? TCellKeys::Number
                                                                        : TCellKeys::Any;
            EXPECT_EQ(definition.keys, keys);
        }
    }
}
