/*
 * Exercises the design surface through mouse events on its glass, the widget that lies over all
 * objects and grabs. A press there is turned into placing, selecting, moving or resizing, and the
 * resizer holds one frame per object with its selection, lock, hint, sound and grabs. Tests change
 * the shared settings and call applySettings where the surface has to take them over, then read
 * geometry, selection and page lists back. Two derived fixtures add an object with known bounds
 * for the drags and a folder of template files for the drops.
 */
#include "design_support/surface_fixture.h"

#include "controls/my_alabel.h"
#include "controls/my_label.h"
#include "controls/picture_control.h"
#include "design_core/object_properties.h"
#include "design_surface/object_palette.h"
#include "objects/object_blocks.h"
#include "objects/object_kinds.h"
#include "platform/platform_limits.h"
#include "project/project_files.h"
#include "support/recording_message_service.h"
#include "support/recording_sound_service.h"

#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>

#include <limits>

namespace {

TEST_F(DesignSurface, APaletteClickMakesEveryKindNamedAndListed)
{
    const std::pair<int, const char*> kinds[] = {
        {kindLabel, "Label1"},
        {kindButton, "Button1"},
        {kindImageButton, "ImageButton1"},
        {kindImage, "Image1"},
        {kindMediaPlayer, "MediaPlayer1"},
        {kindRichText, "RichText1"},
        {kindBrowser, "Browser1"},
        {kindScrollText, "ScrollText1"},
        {kindAvi, "Avi1"},
        {kindALabel, "ALabel1"},
        {kindALinkLabel, "ALinkLabel1"},
        {kindEdit, "Edit1"},
        {kindMemo, "Memo1"},
        {kindText, "Text1"},
        {kindRadioButton, "RadioButton1"},
        {kindCheckBox, "CheckBox1"},
        {kindSlideShow, "SlideShow1"},
        {kindFlash, "Flash1"},
        {kindBevel, "Bevel1"},
    };
    int x = 8;
    for (const auto& [kind, name] : kinds) {
        // The expected names all end in 1 because each kind is made once and numbering runs per
        // kind.
        QWidget* object = place(kind, {x, 400});
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->objectName(), name);
        EXPECT_EQ(kindOf(*object), kind);
        EXPECT_EQ(objectPropertyText(*object, "CommentName"), name);
        EXPECT_EQ(m_tool, 0) << "the palette goes back to Select after " << name;
        EXPECT_EQ(resizer().selectedObjects(), QList<QWidget*>{object});
        x += 1; // every object lies over the others' points: a new click is on the page
        resizer().clearSelection();
        // Clicks are made at y 400, so a finished object is moved up to the top edge. Left in
        // place, it would be hit by the next click.
        object->move(object->x(), 0);
    }
    EXPECT_EQ(resizer().frames().size(), std::size(kinds));
    // The lists keep the order of creation, so ScrollText1 stands before ALabel1. Buttons, edits
    // and the like appear in none of the three.
    EXPECT_EQ(m_page.TextViewerNames,
              QStringList({"Label1", "ScrollText1", "ALabel1", "ALinkLabel1", "Memo1", "Text1"}));
    EXPECT_EQ(m_page.PictureViewerNames, QStringList({"Image1"}));
    EXPECT_EQ(m_page.MediaObjectNames, QStringList({"MediaPlayer1", "SlideShow1"}));
    // Made by a click, media players and slide shows play no enter sound.
    EXPECT_FALSE(resizer().frameOf(m_form->findChild<QWidget*>("MediaPlayer1"))->sound.SoundEnabel);
    EXPECT_TRUE(resizer().frameOf(m_form->findChild<QWidget*>("Label1"))->sound.SoundEnabel);
}

TEST_F(DesignSurface, AStoredPageSizeBeyondTheBoundsIsShownBoundedAndKeptUntilChanged)
{
    constexpr int most = std::numeric_limits<int>::max();
    // One value is far too large and the other negative, so both ends of the bounds are met in one
    // call.
    m_form->applyFrame({"Main Page", most, -5, clBtnFace, false, clBlack});
    EXPECT_EQ(m_form->size(), QSize(MaxExtent, 1));
    // The stored numbers survive being shown: the window is bounded to MaxExtent by 1, yet frame
    // still reports the values it was given. A page merely opened and saved therefore keeps its
    // size.
    EXPECT_EQ(m_form->frame().Width, most);
    EXPECT_EQ(m_form->frame().Height, -5);
    // A real resize replaces the stored numbers with the window's own.
    m_form->resize(400, 300);
    EXPECT_EQ(m_form->frame().Width, 400);
    EXPECT_EQ(m_form->frame().Height, 300);
}

TEST_F(DesignSurface, NewObjectsLandOnTheGridAndAnimatedTextIsSeeThrough)
{
    QWidget* label = place(kindALabel, {13, 21});
    // The click at 13,21 ends on multiples of 8 to the right and below. A template dropped at the
    // same point goes to 8,16 instead.
    EXPECT_EQ(label->pos(), QPoint(16, 24));
    EXPECT_TRUE(objectPropertyIsTrue(*label, "Effect.Transparent"));
    QWidget* text = place(kindText, {300, 300});
    EXPECT_TRUE(objectPropertyIsTrue(*text, "Text.Transparent"));
}

TEST_F(DesignSurface, AReleaseWithAnotherButtonMakesNothingAndKeepsTheTool)
{
    m_tool = kindLabel;
    // Start and end are the same point, so this is a plain right click. The tool was set directly
    // and must still be set afterwards.
    drag(glass(), {50, 50}, {50, 50}, Qt::RightButton);
    EXPECT_TRUE(resizer().frames().empty());
    EXPECT_EQ(m_tool, kindLabel);
}

TEST_F(DesignSurface, AClickOnTheEmptyPageDeselectsAll)
{
    QWidget* first = place(kindButton, {40, 40});
    place(kindButton, {200, 40});
    resizer().selectOnly(resizer().frameOf(first));
    // Placing an object selects it alone, so two selected objects have to be built up by hand: the
    // first one exclusively, then the newest frame added.
    resizer().toggleSelected(*resizer().frames().back());
    ASSERT_EQ(resizer().selectionCount(), 2);
    click(glass(), {400, 300});
    EXPECT_EQ(resizer().selectionCount(), 0);
    EXPECT_TRUE(m_form->selectedObjects().isEmpty());
}

TEST_F(DesignSurface, ABandSelectsWhatItCrossesOnly)
{
    QWidget* left = place(kindButton, {40, 40});
    QWidget* right = place(kindButton, {200, 40});
    left->setGeometry(40, 40, 75, 25);
    right->setGeometry(200, 40, 75, 25);
    // From the empty page to exactly the left edge of the right object.
    drag(glass(), {10, 10}, {200, 100});
    EXPECT_EQ(m_form->selectedObjects(), QList<QWidget*>{left});
    // One pixel more makes the band's right edge 201 pass the object's left edge 200, and that is
    // enough to select it.
    drag(glass(), {10, 10}, {201, 100});
    EXPECT_EQ(m_form->selectedObjects(), QList<QWidget*>({left, right}));
}

TEST_F(DesignSurface, CtrlClickTogglesWithoutMoving)
{
    QWidget* first = place(kindButton, {40, 40});
    QWidget* second = place(kindButton, {200, 40});
    const QPoint firstAt = first->pos();
    // Only the second button is selected at this point, since it was placed last. The click adds
    // the first one.
    click(glass(), first->geometry().center(), Qt::ControlModifier);
    // The first button is listed first although it joined the selection last, so the list does not
    // follow the order of selecting.
    EXPECT_EQ(m_form->selectedObjects(), QList<QWidget*>({first, second}));
    EXPECT_EQ(resizer().selectionKind(*resizer().frameOf(first)), TSelectionKind::OneOfSeveral);
    click(glass(), first->geometry().center(), Qt::ControlModifier);
    EXPECT_EQ(m_form->selectedObjects(), QList<QWidget*>{second});
    EXPECT_EQ(resizer().selectionKind(*resizer().frameOf(second)), TSelectionKind::Single);
    // A press on an object could also begin a move; with Ctrl held and no mouse travel the
    // position must not change.
    EXPECT_EQ(first->pos(), firstAt);
}

TEST_F(DesignSurface, GrabsExistOnlyForSelectedFramesInTheirColour)
{
    // Three different colours make it visible which rule coloured a grab: single, one of several,
    // or locked.
    m_settings.NColor = clBlack;
    m_settings.MColor = clGray;
    m_settings.LColor = clRed;
    m_form->applySettings();
    QWidget* first = place(kindButton, {40, 40});
    QWidget* second = place(kindButton, {200, 40});
    // Placing the second button took the selection from the first, whose grabs went with it: 8,
    // not 16.
    EXPECT_EQ(shownGrabs(resizer()), 8);
    EXPECT_EQ(resizer().frameOf(first)->grabs[0], nullptr);
    resizer().toggleSelected(*resizer().frameOf(first));
    EXPECT_EQ(shownGrabs(resizer()), 16);
    EXPECT_EQ(resizer().frameOf(first)->grabs[0]->colour(), clGray);
    resizer().setLocked(*resizer().frameOf(second), true);
    // Two frames are still selected, so gray would be due here. The lock colour wins over it.
    EXPECT_EQ(resizer().frameOf(second)->grabs[7]->colour(), clRed);
    resizer().clearSelection();
    EXPECT_EQ(shownGrabs(resizer()), 0);
    // The bounds are read while no grabs exist, and the grabs made by the new selection must be
    // placed from them. Index 4 is the right grab in the order of the position table.
    const QRect bounds = second->geometry();
    EXPECT_EQ(resizer().frameOf(second)->grabs[0], nullptr);
    resizer().selectOnly(resizer().frameOf(second));
    EXPECT_EQ(resizer().frameOf(second)->grabs[4]->pos(), grabPositions(bounds)[grabRight]);
}

TEST_F(DesignSurface, ManyFramesSelectedAtOnceGetTheirGrabsInPlaceAndOnTop)
{
    m_settings.MColor = clGray;
    m_form->applySettings();
    // The window must be visible for the checks below, because childAt passes over hidden
    // children.
    m_form->show();
    std::vector<TMover*> frames;
    for (int i = 0; i < 40; ++i) {
        QWidget* object = place(kindButton, {300, 300});
        // Ten columns 50 apart and four rows 40 apart: button 13 goes to 170,60. At 30 by 20 this
        // leaves gaps of 20, so no two grabs overlap and grabAt has one answer per point. It also
        // clears 300,300 for the next click.
        resizer().setObjectBounds(*object, {20 + (i % 10) * 50, 20 + (i / 10) * 40, 30, 20});
        frames.push_back(resizer().frameOf(object));
    }
    resizer().selectFrames(frames);
    EXPECT_EQ(shownGrabs(resizer()), 8 * 40);
    for (const TMover* frame : frames) {
        const auto positions = grabPositions(frame->bounds());
        for (int g = 0; g < grabCount; ++g) {
            const TSizer* grab = frame->grabs[size_t(g)].get();
            ASSERT_NE(grab, nullptr);
            EXPECT_EQ(grab->pos(), positions[size_t(g)]);
            EXPECT_EQ(grab->colour(), clGray);
            EXPECT_TRUE(glass().isVisible());
            // At the grab's own centre the topmost widget is the glass. Mouse input therefore
            // arrives there, and grabAt finds the grab by its position.
            EXPECT_EQ(m_form->childAt(grab->geometry().center()), &glass());
            EXPECT_EQ(resizer().grabAt(grab->geometry().center()), grab);
        }
    }
    EXPECT_TRUE(glass().updatesEnabled()) << "the layer repaints again after the batch";
    // Shrinking the selection drops the grabs of 39 frames and turns the remaining one from the
    // colour for several to the colour for one.
    resizer().selectFrames({frames.front()});
    EXPECT_EQ(shownGrabs(resizer()), 8);
    EXPECT_EQ(frames.front()->grabs[0]->colour(), m_settings.NColor);
}

TEST_F(DesignSurface, AHiddenWindowHasItsGlassOnTopOnceShown)
{
    ASSERT_FALSE(m_form->isVisible());
    QWidget* first = place(kindButton, {40, 40});
    QWidget* second = place(kindLabel, {200, 40});
    m_form->show();
    // Qt keeps sibling widgets in stacking order, the topmost last, so the glass has to be the
    // last direct child.
    EXPECT_EQ(m_form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).constLast(), &glass());
    for (const QWidget* object : {first, second})
        EXPECT_EQ(m_form->childAt(object->geometry().center()), &glass());
}

// Gives the drag tests one selected button at 40,32 with a size of 80 by 24. The position is on
// the grid and the size is fixed, so the expected numbers follow from the drag offset alone.
class SurfaceDrags : public DesignSurface {
protected:
    void SetUp() override
    {
        DesignSurface::SetUp();
        m_object = place(kindButton, {40, 32});
        m_object->setGeometry(40, 32, 80, 24);
    }
    QWidget* m_object = nullptr;
};

TEST_F(SurfaceDrags, AMoveSnapsToWholeGridSteps)
{
    drag(glass(), {50, 40}, {65, 40}); // 15 to the right
    // The offset is cut to whole steps of 8: 15 becomes 8, and 40 + 8 = 48.
    EXPECT_EQ(m_object->pos(), QPoint(48, 32));
    drag(glass(), {60, 40}, {45, 33}); // 15 left, 7 up
    // Here -15 becomes -8 and -7 becomes 0, so the button returns to 40,32.
    EXPECT_EQ(m_object->pos(), QPoint(40, 32));
    m_settings.SnaptoGrid = false;
    m_form->applySettings();
    drag(glass(), {50, 40}, {53, 45});
    // Without snapping the offset 3,5 is used as it is: 40 + 3 and 32 + 5.
    EXPECT_EQ(m_object->pos(), QPoint(43, 37));
    EXPECT_EQ(m_object->size(), QSize(80, 24));
}

TEST_F(SurfaceDrags, AMoveStaysOnThePage)
{
    drag(glass(), {50, 40}, {10, 40}); // 40 past the left edge
    EXPECT_EQ(m_object->pos(), QPoint(0, 32));
    drag(glass(), {10, 40}, {700, 500});
    // The page is 632 by 446, so the button stops at 552,422. The top 422 is no multiple of 8: the
    // page edge takes precedence over the grid.
    EXPECT_EQ(m_object->geometry(), QRect(632 - 80, 446 - 24, 80, 24));
    // Without keeping in, the outline may leave; the object lands inside.
    m_settings.KeepInForm = false;
    m_form->applySettings();
    drag(glass(), {600, 430}, {500, 200});
    // The offset -100,-230 snaps to -96,-224, and from 552,422 this gives 456,198.
    EXPECT_EQ(m_object->pos(), QPoint(456, 198));
    drag(glass(), {460, 210}, {300, -10});
    // The offset -160,-220 snaps to -160,-216. The left edge becomes 296, and the top would be 198
    // - 216 = -18, which is brought back to 0.
    EXPECT_EQ(m_object->pos(), QPoint(296, 0)) << "the outline went to a top of -18";
}

TEST_F(SurfaceDrags, ALockedObjectStaysWhereItIs)
{
    QWidget* other = place(kindButton, {200, 200});
    resizer().selectOnly(resizer().frameOf(m_object));
    resizer().toggleSelected(*resizer().frameOf(other));
    resizer().setLocked(*resizer().frameOf(m_object), true);
    const QPoint lockedAt = m_object->pos();
    const QPoint otherAt = other->pos();
    // The press is on an object that is already selected, so both stay selected and the drag
    // applies to the pair. Just the unlocked one follows, by two grid steps.
    drag(glass(), other->geometry().center(), other->geometry().center() + QPoint(16, 16));
    EXPECT_EQ(m_object->pos(), lockedAt);
    EXPECT_EQ(other->pos(), otherAt + QPoint(16, 16));
    // Its grabs do not resize it either.
    resizer().selectOnly(resizer().frameOf(m_object));
    TSizer& grab = *resizer().frameOf(m_object)->grabs[grabBottomRight];
    // The two points are relative to the grab, so the mouse travels 40 each way, five grid steps
    // that would show at once if the lock were ignored.
    drag(glass(), grab, {2, 2}, {42, 42});
    EXPECT_EQ(m_object->geometry(), QRect(lockedAt, QSize(80, 24)));
}

TEST_F(SurfaceDrags, GrabsResizeBySnappedStepsAndNormalise)
{
    click(glass(), {50, 40});
    TMover& frame = *resizer().frameOf(m_object);
    drag(glass(), *frame.grabs[grabBottomRight], {2, 2}, {21, 13});
    // The mouse travels 19,11, which snaps to 16,8: width 80 + 16, height 24 + 8.
    EXPECT_EQ(m_object->geometry(), QRect(40, 32, 96, 32));
    // The grabs have to follow the new bounds, because the next drag starts from where they are
    // now.
    EXPECT_EQ(frame.grabs[grabBottomRight]->pos(), grabPositions(m_object->geometry())[7]);
    drag(glass(), *frame.grabs[grabLeft], {2, 2}, {-14, 2});
    // The left edge moves by -16 while the right edge stays at 136, so the width grows from 96 to
    // 112.
    EXPECT_EQ(m_object->geometry(), QRect(24, 32, 112, 32));
    // Past the opposite corner: the rectangle comes out the right way round.
    drag(glass(), *frame.grabs[grabTopLeft], {2, 2}, {130, 50});
    // The top left corner goes by 128,48 from 24,32 to 152,80, past the opposite corner at 136,64.
    // With the edges swapped, the rectangle runs from 136,64 to 152,80.
    EXPECT_EQ(m_object->geometry(), QRect(136, 64, 16, 16));
    // Resizing is not kept inside the page.
    drag(glass(), *frame.grabs[grabBottomRight], {2, 2}, {602, 402});
    // Adding 600 and 400 puts the right edge at 752 on a page 632 wide, and it is left there.
    EXPECT_EQ(m_object->geometry(), QRect(136, 64, 616, 416));
    // After a resize the hint puts the size on a line of its own. The hint given on entering a
    // frame joins origin and size with a semicolon.
    EXPECT_EQ(frame.hint, "Button1\nOrigin: 136,64\nSize: 616x416");
}

// The glass stands for the grabs: over one it shows which way the grab
// resizes, and a press of another button on one does nothing at all, not
// even a click on the empty page the grab juts out over.
TEST_F(SurfaceDrags, OverAGrabTheGlassShowsItsCursorAndOnlyTheLeftButtonActs)
{
    click(glass(), {50, 40});
    const TSizer& grab = *resizer().frameOf(m_object)->grabs[grabTopLeft];
    // The grab starts 2 before the button's corner, so one pixel into it is still outside the
    // button. A surface that looked for objects alone would take this point for the empty page.
    const QPoint outsideTheObject = grab.pos() + QPoint(1, 1);
    ASSERT_FALSE(m_object->geometry().contains(outsideTheObject));
    sendMouse(glass(), QEvent::MouseMove, outsideTheObject, Qt::NoButton);
    EXPECT_EQ(glass().cursor().shape(), Qt::SizeFDiagCursor);
    sendMouse(glass(), QEvent::MouseMove, m_object->geometry().center(), Qt::NoButton);
    EXPECT_EQ(glass().cursor().shape(), Qt::SizeAllCursor);
    drag(glass(), outsideTheObject, outsideTheObject - QPoint(20, 20), Qt::RightButton);
    // Had the right press counted as a click on the page, the selection would be gone now.
    EXPECT_EQ(m_form->selectedObjects(), QList<QWidget*>{m_object});
    EXPECT_EQ(m_object->geometry(), QRect(40, 32, 80, 24));
    drag(glass(), grab, {1, 1}, {-7, -7});
    // The left button works on the same grab straight after the right one: the offset -8,-8 moves
    // the corner to 32,24 and adds 8 to width and height.
    EXPECT_EQ(m_object->geometry(), QRect(32, 24, 88, 32));
    // The menu a right press opens takes the release: the next click still acts.
    sendMouse(glass(), QEvent::MouseButtonPress, grab.pos() + QPoint(1, 1), Qt::RightButton);
    // No release was sent for the right press above, so a surface still waiting for one would
    // swallow this click.
    click(glass(), {400, 300});
    EXPECT_TRUE(m_form->selectedObjects().isEmpty());
}

TEST_F(DesignSurface, AnAutoSizedLabelShowsGrabsButIgnoresThem)
{
    QWidget* label = place(kindLabel, {40, 40});
    setObjectProperty(*label, "AutoSize", TDfmValue::fromIdentifier("True"));
    const QRect before = label->geometry();
    TMover& frame = *resizer().frameOf(label);
    // The grabs are there, so the selection can be seen; it is the drag that has no effect.
    ASSERT_NE(frame.grabs[0], nullptr);
    drag(glass(), *frame.grabs[grabBottomRight], {2, 2}, {42, 42});
    EXPECT_EQ(label->geometry(), before);
    // An auto-sized Edit keeps its height: only the side grabs work.
    QWidget* edit = place(kindEdit, {40, 200});
    ASSERT_TRUE(objectPropertyIsTrue(*edit, "AutoSize"));
    const QRect editBefore = edit->geometry();
    TMover& editFrame = *resizer().frameOf(edit);
    drag(glass(), *editFrame.grabs[grabBottomRight], {2, 2}, {42, 42});
    // A corner grab would change the height too, so it is refused as a whole: the width does not
    // grow either.
    EXPECT_EQ(edit->geometry(), editBefore);
    drag(glass(), *editFrame.grabs[grabRight], {2, 2}, {18, 18});
    // The mouse also went 16 down, but the right grab moves its own edge alone, so the width grows
    // by 16 and the height is kept.
    EXPECT_EQ(edit->geometry(), editBefore.adjusted(0, 0, 16, 0));
}

TEST_F(DesignSurface, TheMouseEnteringAFrameGivesItsHintAndSound)
{
    TRecordingSoundService sounds;
    QWidget* button = place(kindButton, {40, 40});
    setObjectProperty(*button, "SoundType", TDfmValue::fromString("SOUND3"));
    // The frame carries sound settings of its own beside the object's property, so both are set.
    resizer().frameOf(button)->sound.SoundType = "SOUND3";
    // Starts on the empty page, so that the next move is an entry into the button's frame.
    sendMouse(glass(), QEvent::MouseMove, {300, 300}, Qt::NoButton);
    sendMouse(glass(), QEvent::MouseMove, button->geometry().center(), Qt::NoButton);
    const QRect b = button->geometry();
    EXPECT_EQ(resizer().frameOf(button)->hint, QStringLiteral("Button1\nOrigin: %1,%2;Size: %3x%4")
                                                   .arg(b.left())
                                                   .arg(b.top())
                                                   .arg(b.width())
                                                   .arg(b.height()));
    EXPECT_EQ(sounds.played, QStringList{"SOUND3"});
    // Moving within the frame is no new entry; without design sounds none plays.
    sendMouse(glass(), QEvent::MouseMove, button->geometry().center() + QPoint(1, 0), Qt::NoButton);
    m_settings.DesignSound = false;
    sendMouse(glass(), QEvent::MouseMove, {300, 300}, Qt::NoButton);
    sendMouse(glass(), QEvent::MouseMove, button->geometry().center(), Qt::NoButton);
    // The mouse entered the button again after the switch went off, and the list still holds the
    // one sound from the first entry.
    EXPECT_EQ(sounds.played, QStringList{"SOUND3"});
}

TEST_F(DesignSurface, GridDotsCoverTheSurfaceFromEdgeToEdge)
{
    const QList<QPoint> points = gridPoints({632, 446}, 8, 8);
    int maxX = 0;
    int maxY = 0;
    for (const QPoint& point : points) {
        EXPECT_EQ(point.x() % 8, 0);
        EXPECT_EQ(point.y() % 8, 0);
        maxX = std::max(maxX, point.x());
        maxY = std::max(maxY, point.y());
    }
    // The last column is at 632, one past the last pixel column 631 of the page. Downwards 440 is
    // the last multiple of 8 within 446.
    EXPECT_EQ(maxX, 632);
    EXPECT_EQ(maxY, 440);
    // 632 / 8 + 1 = 80 columns and 446 / 8 + 1 = 56 rows, counting the dots at 0.
    EXPECT_EQ(points.size(), 80 * 56);

    m_settings.GridColor = clRed;
    // Without a gradient the background has one colour, so each pixel between the dots can be
    // compared with plain white.
    m_page.GradualStyle = "None";
    const QImage surface = m_form->grab().toImage();
    // The last dot that can be seen: the column at 632 is outside the image.
    EXPECT_EQ(surface.pixelColor(624, 440), QColor(Qt::red));
    EXPECT_EQ(surface.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(surface.pixelColor(625, 440), QColor(Qt::white));
    EXPECT_EQ(surface.pixelColor(4, 4), QColor(Qt::white));
}

// The template strip's items as files of a group folder.
class SurfaceDrops : public DesignSurface {
protected:
    void SetUp() override
    {
        DesignSurface::SetUp();
        // The functions read the members when a drop asks for them, so a test can fill the
        // selection after SetUp has run.
        m_context.selectedTemplateFiles = [this] { return m_selected; };
        m_context.templateGroupFolder = [this] { return m_group.path(); };
    }

    // Writes the lines in the packed form of a template file and returns its full path, the form
    // in which the strip hands over its selection.
    QString item(const QString& name, const QStringList& lines)
    {
        const QString path = m_group.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(packLines(lines));
        return path;
    }

    // The stored name, position and CommentName are ones a drop has to replace, while the caption
    // is one it has to keep.
    QString labelItem()
    {
        return item("Label001", {"object Label7: TMLabel", "  Left = 300", "  Top = 200",
                                 "  Width = 60", "  Height = 13", "  Caption = 'Dropped'",
                                 "  OnClick = Label7Click", "  CommentName = 'Label7'", "end"});
    }

    QTemporaryDir m_group;
    QStringList m_selected;
    TRecordingMessageService m_messages;
};

TEST_F(SurfaceDrops, ADropLandsOnTheGridBelowThePointWhateverSnappingSays)
{
    m_settings.SnaptoGrid = false;
    m_form->applySettings();
    place(kindLabel, {100, 100}); // Label1 is taken
    m_selected = {labelItem()};
    m_form->dropTemplates({13, 21});
    QWidget* dropped = resizer().frames().back()->object;
    // A drop rounds down to the grid: 13 gives 8 and 21 gives 16, even though snapping is off.
    EXPECT_EQ(dropped->pos(), QPoint(8, 16));
    // Label7 from the file is not used. Label1 exists on the page, so the next free number is 2,
    // and CommentName follows the new name.
    EXPECT_EQ(dropped->objectName(), "Label2");
    EXPECT_EQ(objectPropertyText(*dropped, "CommentName"), "Label2");
    EXPECT_EQ(objectPropertyText(*dropped, "Caption"), "Dropped");
    EXPECT_EQ(m_form->selectedObjects(), QList<QWidget*>{dropped});
    EXPECT_EQ(m_page.TextViewerNames, QStringList({"Label1", "Label2"}));
}

// Text or files dragged from another program are no template items, even
// while the strip has items selected.
TEST_F(SurfaceDrops, ADragFromElsewhereDropsNothing)
{
    m_selected = {labelItem()};
    // An event built by hand has no drag source, so this test of the source says no. The selected
    // item alone must not be enough to accept the drag.
    m_context.isTemplateDragSource = [](const QObject* source) { return source != nullptr; };
    QMimeData data;
    data.setText(QStringLiteral("from another program"));
    QDragEnterEvent enter({40, 40}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&glass(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(QPointF(40, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&glass(), &drop);
    EXPECT_TRUE(resizer().frames().empty());
}

TEST_F(SurfaceDrops, ABackImageItemEndsTheDrop)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    TImage stored;
    stored.setObjectName("BackImage");
    stored.Picture = TPicture::fromImage(picture);
    TBlockWriteSettings writing;
    // The block is written as an object template, the form in which the strip's items are stored.
    writing.objectTemplate = true;
    const QString backImage =
        item("BackImage001", objectBlockText(stored, writing).text.split("\r\n"));
    // The image stands between two labels, so the result shows where the drop stopped.
    m_selected = {labelItem(), backImage, labelItem()};
    m_form->dropTemplates({40, 40});
    EXPECT_TRUE(m_messages.shown.empty());
    // One frame is the label before the image. The image became the page's background without a
    // frame, and the second label was not made.
    ASSERT_EQ(resizer().frames().size(), 1u);
    EXPECT_FALSE(m_form->backImage().Picture.isEmpty());
    EXPECT_EQ(m_form->grab().toImage().pixelColor(2, 2), QColor(Qt::green));
}

} // namespace
