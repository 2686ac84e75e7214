/*
 * Checks how the colour box names colours, keeps its entry list and handles the Custom entry. A
 * colour without a name gets one temporary entry, replaced with the next colour. The dialog is
 * answered by a recording service, and activated is emitted by hand in place of a user's pick.
 */
#include "design_editors/colour_box.h"

#include "support/recording_dialog_service.h"

#include <QColorDialog>

#include <gtest/gtest.h>

namespace {

TEST(ColourBox, NamesReadAsWords)
{
    const std::vector<std::pair<TColor, QString>> cases{
        {clYellow, "Yellow"},        {clBtnFace, "Btn Face"},
        {cl3DDkShadow, "3D Dk Shadow"}, {clMoneyGreen, "Money Green"},
        {clNone, "None"},            {0x00C0C0C1, "$00C0C0C1"},
    };
    for (const auto& [colour, name] : cases)
        EXPECT_EQ(TColourBox::readableName(colour), name) << name.toStdString();
}

TEST(ColourBox, AColourWithoutANameGetsAnEntryOfItsOwnThatGoesWithTheNextColour)
{
    TColourBox box;
    const int named = box.count();
    box.setColour(0x123456);
    EXPECT_EQ(box.currentText(), "$00123456");
    EXPECT_EQ(box.count(), named + 1);
    box.setColour(clRed);
    EXPECT_EQ(box.currentText(), "Red");
    EXPECT_EQ(box.count(), named);
    EXPECT_EQ(box.itemText(box.count() - 1), "Custom...");
}

TEST(ColourBox, CustomOpensTheColourDialogAndCancelKeepsTheColour)
{
    TRecordingDialogService dialogs;
    TColourBox box;
    box.setColour(clGreen);
    std::vector<TColor> chosen;
    QObject::connect(&box, &TColourBox::colourChosen, [&chosen](TColor c) { chosen.push_back(c); });
    const int custom = box.findText(QStringLiteral("Custom..."));

    dialogs.answers.push_back([](QDialog& dialog) {
        // Red is the lowest byte of a TColor, so red 0x56, green 0x34 and blue 0x12 give 0x123456.
        static_cast<QColorDialog&>(dialog).setCurrentColor(QColor(0x56, 0x34, 0x12));
        return int(QDialog::Accepted);
    });
    Q_EMIT box.activated(custom);
    EXPECT_EQ(box.colour(), 0x123456);
    EXPECT_EQ(box.currentText(), "$00123456");

    // Looked up again because the entry for the unnamed colour may have moved it. With no answer
    // queued the dialog counts as cancelled; colourChosen is still emitted, with the kept colour.
    Q_EMIT box.activated(box.findText(QStringLiteral("Custom...")));
    EXPECT_EQ(box.colour(), 0x123456);
    EXPECT_EQ(box.currentText(), "$00123456");
    EXPECT_EQ(dialogs.titles, QStringList({"Color", "Color"}));
    EXPECT_EQ(chosen, std::vector<TColor>({0x123456, 0x123456}));
}

} // namespace
