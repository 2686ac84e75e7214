/*
 * Checks what changes outside the grid when a value is edited in it: the object's size and
 * caption, its grab frame, the page window's mask, flags and icon, the tool bar, and backup copies
 * of texts. The tests edit by typed text with editRow or by a ready value with storePicked, which
 * needs no dialog, then read the other side. Many of them walk the undo stack back and forth,
 * because an effect has to follow undo and redo as well as the edit. The order of edits therefore
 * matters: each undo call is matched to a particular edit above it.
 */
#include "design_support/property_grid_fixture.h"
#include "design_support/shipped_project_fixture.h"

#include "controls/my_alabel.h"
#include "controls/my_avi.h"
#include "controls/my_pflash.h"
#include "controls/my_phtml.h"
#include "design_core/designer_icon.h"
#include "design_core/object_properties.h"
#include "design_grid/property_pane.h"
#include "design_surface/edit_form.h"
#include "design_surface/mover.h"
#include "design_surface/resizer.h"
#include "designer/command_tool_bar.h"
#include "player/page_outline.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

class GridSideEffects : public ::testing::Test {
protected:
    // A new object on the page with its grab frame, as a palette click
    // makes it.
    QWidget& show(TObjectKind kind)
    {
        QWidget& object = m_project.addObject(kind);
        // The object gets its grab frame here, so this comes before any use of frameOf; showing it
        // in the grid then makes its rows ready for editing.
        editFormOf(*m_project.mainPage)->attachObject(object, TObjectArrival::Clicked);
        grid().showObject(object, *m_project.mainPage);
        return object;
    }

    TPropertyGrid& grid() { return m_project.grid; }
    // Looks the frame up again at each call, so the tests read its present state. Without a frame
    // it records a failure and returns an empty one, so that the caller can still read fields
    // without following a null pointer.
    const TMover& frameOf(const QWidget& object)
    {
        const TEditForm* form = editFormOf(*m_project.mainPage);
        const TMover* frame = form ? form->resizer().frameOf(&object) : nullptr;
        EXPECT_NE(frame, nullptr);
        // Static because a reference to it is returned and has to stay valid after the call.
        static const TMover none;
        return frame ? *frame : none;
    }
    // Builds the piece of the frame's hint that tells the size: an object 80 wide and 20 high
    // gives "Size: 80x20".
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
    // Measured after AutoSize is on, so it is the size fitted to the first font and caption, and
    // the one the second undo has to restore.
    const QSize fitted = label.size();
    EXPECT_TRUE(frameOf(label).hint.contains(sizeText(label))) << frameOf(label).hint.toStdString();

    TFont bigger = label.Font;
    // Multiplying keeps the sign that Height carries: -12 becomes -36, which is a font three times
    // as large.
    bigger.Height = bigger.Height * 3;
    grid().storePicked(grid().rowOf(QStringLiteral("Font")), QVariant::fromValue(bigger));
    EXPECT_GT(label.height(), fitted.height()) << "a larger font makes it taller";
    EXPECT_TRUE(frameOf(label).hint.contains(sizeText(label))) << frameOf(label).hint.toStdString();
    const QSize large = label.size();

    ASSERT_TRUE(grid().editRow(QStringLiteral("Caption"), label.Caption() + u" and more"));
    EXPECT_GT(label.width(), large.width()) << "a longer caption makes it wider";

    // The steps are taken back in reverse order: first the caption, which gives the size with the
    // large font, then the font, which gives the first fitted size. AutoSize itself stays on.
    m_project.document.undoStack().undo();
    EXPECT_EQ(label.size(), large);
    m_project.document.undoStack().undo();
    EXPECT_EQ(label.size(), fitted);
    EXPECT_TRUE(frameOf(label).hint.contains(sizeText(label))) << "undo takes the frame along";
}

// The counterpart of the test above: the same font and caption edits, but AutoSize is not switched
// on, so neither may touch the size. It relies on a new ALabel starting with AutoSize off.
TEST_F(GridSideEffects, AnObjectWithoutAutoSizeKeepsItsSize)
{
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
    // Only the width is compared; the height after the x is left open, as this edit does not set
    // it.
    EXPECT_TRUE(frameOf(label).hint.contains(QStringLiteral("Size: 211x")))
        << frameOf(label).hint.toStdString();
}

TEST_F(GridSideEffects, PlaceholdersNameTheirMovieOrPageElseTheObject)
{
    auto& flash = static_cast<TMyPFlash&>(show(kindFlash));
    ASSERT_TRUE(grid().editRow(QStringLiteral("Name"), QStringLiteral("Intro")));
    EXPECT_EQ(flash.Caption(), "Intro");
    // The ending is matched without regard to case, so .SWF counts as a movie, and the caption
    // shows the path as typed.
    ASSERT_TRUE(grid().editRow(QStringLiteral("Movie"), QStringLiteral("\\movies\\intro.SWF")));
    EXPECT_EQ(flash.Caption(), "\\movies\\intro.SWF");
    // With this edit between the two Movie edits, the single undo below takes back just the second
    // one and brings the .SWF path back.
    ASSERT_TRUE(grid().editRow(QStringLiteral("Loop"), QStringLiteral("False"))); // a step between
    ASSERT_TRUE(grid().editRow(QStringLiteral("Movie"), QStringLiteral("\\movies\\intro.avi")));
    EXPECT_EQ(flash.Caption(), "Intro") << "what is no movie is not named";
    EXPECT_EQ(flash.Movie, "") << "nor kept";
    m_project.document.undoStack().undo();
    EXPECT_EQ(flash.Movie, "\\movies\\intro.SWF");
    EXPECT_EQ(flash.Caption(), "\\movies\\intro.SWF");

    auto& browser = static_cast<TMyPHtmlG&>(show(kindBrowser));
    ASSERT_TRUE(grid().editRow(QStringLiteral("Name"), QStringLiteral("Site")));
    EXPECT_EQ(browser.Caption(), "Site");
    ASSERT_TRUE(grid().editRow(QStringLiteral("WebSite"), QStringLiteral("www.example.org")));
    EXPECT_EQ(browser.Caption(), "www.example.org");
    // An empty address leaves nothing to name, so the caption falls back to the object's own name.
    ASSERT_TRUE(grid().editRow(QStringLiteral("WebSite"), QString()));
    EXPECT_EQ(browser.Caption(), "Site");
}

TEST_F(GridSideEffects, ThePagesOutlineFollowsItsShapeAndPointCountAndTheirUndo)
{
    A_CForm& page = *m_project.mainPage;
    const TEditForm& form = *editFormOf(page);
    // Computes the expected region with the player's own function for the form's present size. A
    // shape without an outline gives an empty region, which is also what QWidget::mask returns for
    // a window without a mask.
    const auto outline = [&](const char* shape, int points) {
        return pageOutline(form.size(), QLatin1String(shape), points).value_or(QRegion());
    };
    grid().showPage(page);
    const QRegion normal = form.mask();
    ASSERT_EQ(normal, outline("Normal", page.NumPoints));

    ASSERT_TRUE(grid().editRow(QStringLiteral("FormShape"), QStringLiteral("InShape")));
    // Only the shape was edited, so the page still has the point count it started with, which is
    // 3.
    EXPECT_EQ(form.mask(), outline("InShape", 3));
    ASSERT_TRUE(grid().editRow(QStringLiteral("NumPoints"), QStringLiteral("9")));
    EXPECT_EQ(form.mask(), outline("InShape", 9));
    // Makes sure that 9 and 3 points give different regions; otherwise the check before it would
    // pass even if the count had no effect.
    EXPECT_NE(form.mask(), outline("InShape", 3));

    QUndoStack& stack = m_project.document.undoStack();
    // The point count is taken back first and the shape second, so the mask passes through the 3
    // point outline before it is the first one again.
    stack.undo();
    EXPECT_EQ(form.mask(), outline("InShape", 3));
    stack.undo();
    EXPECT_EQ(form.mask(), normal);
    stack.redo();
    stack.redo();
    EXPECT_EQ(form.mask(), outline("InShape", 9));
}

TEST_F(GridSideEffects, ThePagesFrameAndTitleBarButtonsFollowItsBorderStyleAndItsUndo)
{
    const TEditForm& form = *editFormOf(*m_project.mainPage);
    // Reads the flags of the window at each call, so the same helper serves before and after every
    // edit and undo.
    const auto has = [&](Qt::WindowType hint) { return form.windowFlags().testFlag(hint); };
    grid().showPage(*m_project.mainPage);
    // A new page is sizeable, with the system menu.
    EXPECT_TRUE(has(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(has(Qt::FramelessWindowHint));

    ASSERT_TRUE(grid().editRow(QStringLiteral("BorderStyle"), QStringLiteral("None")));
    EXPECT_TRUE(has(Qt::FramelessWindowHint));
    ASSERT_TRUE(
        grid().editRow(QStringLiteral("BorderStyle"), QStringLiteral("SingleMinimizeIcon")));
    // Going from None to a bordered style has to remove the frameless flag as well as add the
    // buttons, so flags of the former style may not linger.
    EXPECT_FALSE(has(Qt::FramelessWindowHint));
    EXPECT_TRUE(has(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(has(Qt::WindowSystemMenuHint));
    ASSERT_TRUE(grid().editRow(QStringLiteral("BorderStyle"), QStringLiteral("SizeableNoneIcon")));
    EXPECT_FALSE(has(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(has(Qt::WindowSystemMenuHint));
    // This style drops the buttons and the system menu but keeps the title bar, which sets it
    // apart from None.
    EXPECT_TRUE(has(Qt::WindowTitleHint));
    EXPECT_TRUE(form.isWindow()) << "the window keeps its type";

    // Each of the three choices is a step of its own.
    QUndoStack& stack = m_project.document.undoStack();
    stack.undo();
    EXPECT_TRUE(has(Qt::WindowMinimizeButtonHint));
    stack.undo();
    EXPECT_TRUE(has(Qt::FramelessWindowHint));
    stack.undo();
    EXPECT_FALSE(has(Qt::FramelessWindowHint));
    EXPECT_TRUE(has(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(has(Qt::WindowMinimizeButtonHint));
    // Redoing everything has to end in the last style chosen, with the same flags as after the
    // edit.
    while (stack.canRedo())
        stack.redo();
    EXPECT_FALSE(has(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(has(Qt::WindowTitleHint));
}

TEST_F(GridSideEffects, ADesignWindowInTheDesignAreaStaysThereWhenItsFrameChanges)
{
    QWidget area;
    TEditForm& form = *editFormOf(*m_project.mainPage);
    form.setParent(&area);
    // Shown before the edit because QWidget::setWindowFlags hides the widget it is called on. The
    // isHidden check at the end thus tells whether the form was made visible again.
    form.show();
    grid().showPage(*m_project.mainPage);
    ASSERT_TRUE(grid().editRow(QStringLiteral("BorderStyle"), QStringLiteral("None")));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.parentWidget(), &area);
    // New flags could turn the child into a window of its own. It has to remain an embedded widget
    // of the area, with only the frame flag changed.
    EXPECT_FALSE(form.isWindow());
    EXPECT_FALSE(form.isHidden());
}

TEST_F(GridSideEffects, AnAviLoadsTheClipItsFileNamesAndAnythingElseClearsFileAndClip)
{
    auto& clip = static_cast<TMyAviG&>(show(kindAvi));
    // The ending counts in any case. Files keeps the path as typed with its backslashes, while
    // FileName gets the base folder in front and forward slashes: \clips\Intro.AVI becomes
    // /base/clips/Intro.AVI.
    ASSERT_TRUE(grid().editRow(QStringLiteral("Avi File"), QStringLiteral("\\clips\\Intro.AVI")));
    EXPECT_EQ(clip.Files, "\\clips\\Intro.AVI");
    EXPECT_EQ(clip.FileName, "/base/clips/Intro.AVI") << "the clip is read from the base folder";

    ASSERT_TRUE(
        grid().editRow(QStringLiteral("Center"), QStringLiteral("False"))); // a step between
    // A file with another ending is not kept: both the typed path and the clip's file name become
    // empty, so the former clip does not stay behind.
    ASSERT_TRUE(grid().editRow(QStringLiteral("Avi File"), QStringLiteral("\\clips\\intro.mpg")));
    EXPECT_EQ(clip.Files, "");
    EXPECT_EQ(clip.FileName, "");

    QUndoStack& stack = m_project.document.undoStack();
    stack.undo();
    EXPECT_EQ(clip.Files, "\\clips\\Intro.AVI");
    EXPECT_EQ(clip.FileName, "/base/clips/Intro.AVI");
    // Two undos are needed here: the first takes back the Center edit, the second the first file,
    // which leaves the clip empty as it was placed.
    stack.undo();
    stack.undo();
    EXPECT_EQ(clip.Files, "");
    EXPECT_EQ(clip.FileName, "");
}

TEST_F(GridSideEffects, TheFramesEnterSoundFollowsTheObjectsAndItsUndo)
{
    // A media player placed by a click has a silent frame to begin with.
    QWidget& player = show(kindMediaPlayer);
    ASSERT_FALSE(frameOf(player).sound.SoundEnabel);

    // The frame holds sound settings of its own, so a choice made for the object has to be carried
    // over to it. Any sound switches the frame's sound on and None switches it off.
    ASSERT_TRUE(grid().editRow(QStringLiteral("MouseEnterSoundType"), QStringLiteral("Sound3")));
    EXPECT_EQ(frameOf(player).sound.SoundType, "Sound3");
    EXPECT_TRUE(frameOf(player).sound.SoundEnabel);
    ASSERT_TRUE(grid().editRow(QStringLiteral("Hint"), QStringLiteral("Play"))); // a step between
    ASSERT_TRUE(grid().editRow(QStringLiteral("MouseEnterSoundType"), QStringLiteral("None")));
    EXPECT_EQ(frameOf(player).sound.SoundType, "None");
    EXPECT_FALSE(frameOf(player).sound.SoundEnabel);

    QUndoStack& stack = m_project.document.undoStack();
    stack.undo();
    EXPECT_EQ(frameOf(player).sound.SoundType, "Sound3");
    EXPECT_TRUE(frameOf(player).sound.SoundEnabel);
    // The first of these takes back the Hint, the second the choice of Sound3, after which the
    // frame is silent again.
    stack.undo();
    stack.undo();
    EXPECT_FALSE(frameOf(player).sound.SoundEnabel) << "as the click left it";
}

TEST_F(GridSideEffects, APickedPageIconIsTheWindowsIconAndNoIconIsTheDesignersOwn)
{
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    const TEditForm& form = *editFormOf(*m_project.mainPage);
    grid().showPage(*m_project.mainPage);
    const int row = grid().rowOf(QStringLiteral("PageIcon"));

    grid().storePicked(row, QVariant::fromValue(TPicture::fromImage(red)));
    // The centre of the 32 by 32 icon is read; the picked picture is red all over, so one pixel is
    // enough to recognise it.
    EXPECT_EQ(form.windowIconImage().pixelColor(16, 16), QColor(Qt::red));

    grid().storePicked(row, QVariant::fromValue(TPicture()));
    // Right after the pick the cell holds the word written by the edit. It stays until refill
    // builds the sheet again from the stored picture, which is why the two checks expect different
    // spellings.
    EXPECT_EQ(grid().valueAt(row), "[Default]");
    EXPECT_EQ(form.windowIconImage(), designerIconImage());
    EXPECT_FALSE(form.windowIcon().isNull()) << "the window shows the designer's icon";
    grid().refill();
    EXPECT_EQ(grid().valueAt(row), "[Defaut]") << "the sheet has its own word for no icon";
}

// On a project of several pages.
class GridSideEffectsInTheDesigner : public TShippedProjectTest {
protected:
    // This project has more than one page, which the test below needs in order to pick an icon for
    // a page other than the main one.
    void SetUp() override { startOn(QStringLiteral("Example1")); }
};

// The tool bar's disc icon follows the main page's icon through picks and
// their undo; another page's icon is not the disc's.
TEST_F(GridSideEffectsInTheDesigner, TheToolBarShowsTheMainPagesIcon)
{
    A_CForm* mainPage = m_form->document().pages().findByTabName(QStringLiteral("MainPage"));
    ASSERT_NE(mainPage, nullptr);
    TPropertyPane& pane = m_form->propertyPane();
    // Takes the middle pixel of the icon on the tool bar. Without a picture it returns an invalid
    // colour, which equals none of the expected ones.
    const auto shownColour = [this] {
        const QImage shown = m_form->commandToolBar().cdIconPicture().pixmap().toImage();
        return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
    };
    const auto pick = [&pane](A_CForm& page, QColor colour) {
        QImage icon(32, 32, QImage::Format_RGB32);
        icon.fill(colour);
        // The page is shown first, because rowOf and storePicked work on the sheet the grid holds
        // at that moment.
        pane.showPage(page);
        pane.grid().storePicked(pane.grid().rowOf(QStringLiteral("PageIcon")),
                                QVariant::fromValue(TPicture::fromImage(icon)));
    };

    pick(*mainPage, Qt::red);
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    pick(*mainPage, Qt::blue);
    EXPECT_EQ(shownColour(), QColor(Qt::blue));
    m_form->document().undoStack().undo();
    EXPECT_EQ(shownColour(), QColor(Qt::red)) << "the undone pick is gone from the tool bar too";
    m_form->document().undoStack().redo();
    EXPECT_EQ(shownColour(), QColor(Qt::blue));

    const TPageList& pages = m_form->document().pages();
    ASSERT_GT(pages.count(), 1);
    // Compares addresses to find a page that is not the main one: the second page if the main page
    // comes first, otherwise the first.
    A_CForm& otherPage = &pages.at(0) == mainPage ? pages.at(1) : pages.at(0);
    pick(otherPage, Qt::green);
    // Still blue from the last pick on the main page, although the grid now shows the other page
    // with its green icon.
    EXPECT_EQ(shownColour(), QColor(Qt::blue));
}

// Runs through kinds with a caption and kinds with a text. For each a new object is made, its
// backup is read, one edit is made and one undo follows, so that each round takes back its own
// edit and leaves the next one unaffected.
TEST_F(GridSideEffects, CaptionsAndTextsKeepTheirBackupCopyThroughEditsAndUndo)
{
    struct Case {
        TObjectKind kind;
        const char* backupProperty;
    };
    const QStringList lines{QStringLiteral("First line"), QStringLiteral("second")};
    for (const Case& c : {Case{kindLabel, "CaptionBack"}, Case{kindALabel, "CaptionBack"},
                          Case{kindALinkLabel, "CaptionBack"}, Case{kindText, "TextBack"},
                          Case{kindMemo, "TextBack"}, Case{kindScrollText, "TextBack"}}) {
        SCOPED_TRACE(c.backupProperty + std::string(" of kind ") + std::to_string(c.kind));
        QWidget& object = show(c.kind);
        const auto backup = [&] {
            return objectPropertyText(object, QLatin1String(c.backupProperty));
        };
        const QString before = backup();
        // The backup has to be filled from the start; with an empty one, the check after the undo
        // could pass without anything having been restored.
        ASSERT_FALSE(before.isEmpty());
        QString edited;
        // One side is made a std::string so that the characters are compared, not the addresses of
        // two literals.
        if (c.backupProperty == std::string("CaptionBack")) {
            ASSERT_TRUE(grid().editRow(QStringLiteral("Caption"), QStringLiteral("Changed")));
            edited = QStringLiteral("Changed");
        } else {
            // The text is stored as a list of lines but its backup is read as one string with line
            // breaks, so the expected value is "First line\nsecond".
            grid().storePicked(grid().rowOf(QStringLiteral("Text")), lines);
            edited = lines.join(u'\n');
        }
        EXPECT_EQ(backup(), edited);
        m_project.document.undoStack().undo();
        EXPECT_EQ(backup(), before);
    }
}
