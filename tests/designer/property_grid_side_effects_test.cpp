/*
 * Checks what an edit in the property grid changes beyond the edited property: the object's own
 * size, the hint and title of its grab frame, and the caption of a placeholder. Each test puts an
 * object on the main page with show(), which also loads it into the grid, then edits rows by name
 * and reads the outcome from the object or through frameOf(). Project, document and grid all sit
 * in m_project, so undo can take the edits back in reverse order.
 */
#include "property_grid_fixture.h"

#include "controls/my_alabel.h"
#include "controls/my_pflash.h"
#include "controls/my_phtml.h"
#include "designer/edit_form.h"
#include "designer/grab_controller.h"
#include "designer/grab_frame.h"

#include <gtest/gtest.h>

namespace {

class GridSideEffects : public ::testing::Test {
protected:
    // A new object on the page with its grab frame, as a palette click
    // makes it.
    QWidget& show(TObjectKind kind)
    {
        QWidget& object = m_project.addObject(kind);
        editFormOf(*m_project.mainPage)->attachObject(object, TObjectArrival::Clicked);
        grid().showObject(object, *m_project.mainPage);
        return object;
    }

    TPropertyGrid& grid() { return m_project.grid; }
    // Asks the main page's resizer for the object's frame. Without one the test is marked as
    // failed, but an empty static frame is returned, so callers can read hint or hintTitle without
    // meeting a null pointer.
    const TMover& frameOf(const QWidget& object)
    {
        const TEditForm* form = editFormOf(*m_project.mainPage);
        const TMover* frame = form ? form->resizer().frameOf(&object) : nullptr;
        EXPECT_NE(frame, nullptr);
        static const TMover none;
        return frame ? *frame : none;
    }
    // Reads the live widget, so a hint that was not refreshed after a resize no longer matches. An
    // object 80 wide and 20 high gives "Size: 80x20".
    QString sizeText(const QWidget& object)
    {
        return QStringLiteral("Size: %1x%2").arg(object.width()).arg(object.height());
    }

    TGridProject m_project;
};

} // namespace

TEST_F(GridSideEffects, AnObjectThatSizesItselfFollowsItsFontAndCaptionAndItsFrameFollowsIt)
{
    auto& label = static_cast<TMyALabel&>(show(kindALabel));
    ASSERT_TRUE(grid().editRow(QStringLiteral("AutoSize"), QStringLiteral("True")));
    const QSize fitted = label.size();
    EXPECT_TRUE(frameOf(label).hint.contains(sizeText(label))) << frameOf(label).hint.toStdString();

    TFont bigger = label.Font;
    // Multiplying keeps the sign of Height: 12 becomes 36, and -12 becomes -36, so the font grows
    // in either notation.
    bigger.Height = bigger.Height * 3;
    grid().storePicked(grid().rowOf(QStringLiteral("Font")), QVariant::fromValue(bigger));
    EXPECT_GT(label.height(), fitted.height()) << "a larger font makes it taller";
    EXPECT_TRUE(frameOf(label).hint.contains(sizeText(label))) << frameOf(label).hint.toStdString();
    const QSize large = label.size();

    ASSERT_TRUE(grid().editRow(QStringLiteral("Caption"), label.Caption() + u" and more"));
    EXPECT_GT(label.width(), large.width()) << "a longer caption makes it wider";

    // The caption is undone first and the font second, so the size has to pass through `large` on
    // its way back to `fitted`. AutoSize was set before `fitted` was measured and is not undone.
    m_project.document.undoStack().undo();
    EXPECT_EQ(label.size(), large);
    m_project.document.undoStack().undo();
    EXPECT_EQ(label.size(), fitted);
    EXPECT_TRUE(frameOf(label).hint.contains(sizeText(label))) << "undo takes the frame along";
}

TEST_F(GridSideEffects, AnObjectWithoutAutoSizeKeepsItsSize)
{
    // AutoSize is not touched here, so the test relies on a new label starting with it off.
    auto& label = static_cast<TMyALabel&>(show(kindALabel));
    const QSize before = label.size();
    TFont bigger = label.Font;
    bigger.Height = bigger.Height * 3;
    grid().storePicked(grid().rowOf(QStringLiteral("Font")), QVariant::fromValue(bigger));
    ASSERT_TRUE(grid().editRow(QStringLiteral("Caption"), QStringLiteral("A much longer caption")));
    EXPECT_EQ(label.size(), before);
}

TEST_F(GridSideEffects, TheFramesNameFollowsARename)
{
    QWidget& label = show(kindLabel);
    ASSERT_TRUE(grid().editRow(QStringLiteral("Name"), QStringLiteral("Greeting")));
    EXPECT_EQ(frameOf(label).hintTitle, "Greeting");
}

TEST_F(GridSideEffects, TheFrameFollowsASizeTypedIntoTheGrid)
{
    QWidget& label = show(kindLabel);
    ASSERT_TRUE(grid().editRow(QStringLiteral("Width"), QStringLiteral("211")));
    EXPECT_EQ(label.width(), 211);
    // The check stops at the "x", so the label's height does not matter.
    EXPECT_TRUE(frameOf(label).hint.contains(QStringLiteral("Size: 211x")))
        << frameOf(label).hint.toStdString();
}

TEST_F(GridSideEffects, PlaceholdersNameTheirMovieOrPageElseTheObject)
{
    auto& flash = static_cast<TMyPFlash&>(show(kindFlash));
    ASSERT_TRUE(grid().editRow(QStringLiteral("Name"), QStringLiteral("Intro")));
    EXPECT_EQ(flash.Caption(), "Intro");
    ASSERT_TRUE(grid().editRow(QStringLiteral("Movie"), QStringLiteral("\\movies\\intro.SWF")));
    EXPECT_EQ(flash.Caption(), "\\movies\\intro.SWF");
    // Only the ending differs from the movie before, and that is enough to bring the object's name
    // back.
    ASSERT_TRUE(grid().editRow(QStringLiteral("Movie"), QStringLiteral("\\movies\\intro.avi")));
    EXPECT_EQ(flash.Caption(), "Intro") << "what is no movie is not named";

    auto& browser = static_cast<TMyPHtmlG&>(show(kindBrowser));
    ASSERT_TRUE(grid().editRow(QStringLiteral("Name"), QStringLiteral("Site")));
    EXPECT_EQ(browser.Caption(), "Site");
    ASSERT_TRUE(grid().editRow(QStringLiteral("WebSite"), QStringLiteral("www.example.org")));
    EXPECT_EQ(browser.Caption(), "www.example.org");
    ASSERT_TRUE(grid().editRow(QStringLiteral("WebSite"), QString()));
    EXPECT_EQ(browser.Caption(), "Site");
}
