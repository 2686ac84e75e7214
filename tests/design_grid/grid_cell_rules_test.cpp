/*
 * Checks when the grid validates a typed value and what its cells show afterwards. setCellText
 * stands for typing while the cell is still open, finishEdit for leaving it, and editRow for a
 * whole edit in one call. A recording message service collects the messages, so a test can tell a
 * silent correction from a reported refusal.
 */
#include "design_support/property_grid_fixture.h"

#include "controls/my_image.h"
#include "platform/picture.h"
#include "platform/platform_limits.h"
#include "support/recording_message_service.h"

#include <gtest/gtest.h>

namespace {

class GridCellRules : public ::testing::Test {
protected:
    TPropertyGrid& grid() { return m_project.grid; }

    TGridProject m_project;
    TRecordingMessageService m_messages;
};

// Typed key by key, a page name may begin with another page's name.
TEST_F(GridCellRules, APageNameIsCheckedWhenItsCellIsLeft)
{
    A_CForm& sub = m_project.addPage("Sub Page", "SubPage0");
    grid().showPage(sub);
    const int row = grid().rowOf("Page name");
    QString typed;
    // Each pass sets the whole text typed so far. After the ninth key that is "Main Page", the
    // name of the other page, so a check made at every key would complain here.
    for (const QChar key : QStringLiteral("Main Page 2")) {
        typed += key;
        grid().setCellText(row, typed);
    }
    EXPECT_TRUE(m_messages.shown.empty());
    grid().finishEdit(row);
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(sub.PageName, "Main Page 2");

    grid().setCellText(row, "Main Page");
    EXPECT_TRUE(m_messages.shown.empty()) << "not yet: the cell is still being edited";
    grid().finishEdit(row);
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, "The pagename \" Main Page\" already exists!");
    EXPECT_EQ(sub.PageName, "Main Page 2");
}

TEST_F(GridCellRules, AnObjectsWidthAndHeightAreClampedToAVisibleSize)
{
    QWidget& button = m_project.addObject(kindButton);
    grid().showObject(button, *m_project.mainPage);
    // The cases run in turn on one button. Sizes below 1 become 1 and those above MaxExtent become
    // MaxExtent, while 77 passes unchanged.
    const struct {
        const char* label;
        const char* typed;
        int stored;
    } cases[] = {
        {"Width", "-50", 1},
        {"Height", "0", 1},
        {"Width", "99999", MaxExtent},
        {"Height", "77", 77},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.label) + " " + each.typed);
        grid().editRow(each.label, each.typed);
        const int stored = QString(each.label) == "Width" ? button.width() : button.height();
        EXPECT_EQ(stored, each.stored);
        // The cell must show the stored number, so after "-50" it reads "1" without a refill.
        EXPECT_EQ(grid().valueAt(grid().rowOf(each.label)), QString::number(each.stored));
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

// An edit that sizes the object shows the new size in its rows at once.
TEST_F(GridCellRules, TheSizeRowsFollowAnObjectThatSizesItself)
{
    QWidget& object = m_project.addObject(kindImage);
    auto& image = static_cast<TMyImage&>(object);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    image.setPicture(TPicture::fromImage(picture));
    grid().showObject(image, *m_project.mainPage);
    // If the image already had the picture's size, the AutoSize edit below would prove nothing.
    ASSERT_NE(image.size(), QSize(40, 30));
    grid().editRow("DisplayStyle", "AutoSize");
    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(grid().valueAt(grid().rowOf("Width")), "40");
    EXPECT_EQ(grid().valueAt(grid().rowOf("Height")), "30");
}

} // namespace
