/*
 * Sends enter, leave, press and release to real widgets through objectEntered, objectLeft,
 * objectPressed and objectReleased, then checks fonts, pictures, comment texts, sounds and whether
 * a press drags the window. The HoverRules fixture holds the page, the object list and the sound
 * recorder. Enter and leave also receive the list, because a comment is shown by other objects on
 * the page, found there by name. CommentViewers and PressDrag extend the fixture with factories,
 * so that one table can cover several widget types.
 */
#include "player/hover_rules.h"

#include "objects/alabel_object.h"
#include "objects/alink_label_object.h"
#include "objects/avi_object.h"
#include "objects/bevel_object.h"
#include "objects/button_object.h"
#include "objects/edit_object.h"
#include "objects/image_button_object.h"
#include "objects/image_object.h"
#include "objects/label_object.h"
#include "objects/memo_object.h"
#include "objects/scroll_text_object.h"
#include "objects/text_object.h"
#include "support/recording_sound_service.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

enum TMouse { Enter, Leave, Press, Release };

// Pictures of different colours compare unequal, so a test can tell by == which one an image
// shows.
TPicture plainPicture(QRgb colour)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(colour);
    return TPicture::fromImage(image);
}

TFont namedFont(const char* name)
{
    TFont font;
    font.Name = QString::fromLatin1(name);
    return font;
}

// A page of objects in child order, with its sounds recorded.
class HoverRules : public ::testing::Test {
protected:
    // The page owns the object as its Qt parent, and the list only points to it. Objects stay
    // until the test ends, so a test that adds some in a loop leaves the earlier ones in the list.
    template <class Object> Object* add(const QString& commentName = {})
    {
        auto* object = new Object(&m_page);
        object->CommentName = commentName;
        m_objects.append(object);
        return object;
    }

    // Plays the events in order on one object. A press uses the left button and its result is
    // dropped, so tests about dragging call objectPressed themselves.
    void send(QWidget& object, const std::vector<TMouse>& events)
    {
        for (TMouse event : events) {
            switch (event) {
            case Enter:
                objectEntered(object, m_objects);
                break;
            case Leave:
                objectLeft(object, m_objects);
                break;
            case Press:
                objectPressed(object, Qt::LeftButton);
                break;
            case Release:
                objectReleased(object);
                break;
            }
        }
    }

    // Declared first and so destroyed last: its children are deleted after the list and the
    // recorder have gone.
    QWidget m_page;
    QList<QWidget*> m_objects;
    // Names of played sounds pile up in `played` over the whole test, so a loop must clear it
    // before each case.
    TRecordingSoundService m_sounds;
};

// The last event decides the look: enter and release the "in" look, leave
// the "out" look, press the "down" look.
struct LookCase {
    std::vector<TMouse> events;
    const char* fontName;
    TColor labelColour;
};

const std::vector<LookCase> lookCases{
    {{Enter}, "In Face", clRed},
    {{Enter, Leave}, "Out Face", clGreen},
    {{Enter, Press}, "Down Face", clBlue},
    {{Enter, Press, Release}, "In Face", clRed},
    {{Enter, Press, Release, Leave}, "Out Face", clGreen},
};

// Works for each control type with these three fields. The family names differ, so the widget's
// font tells which look is on.
template <class Control> void giveHoverFonts(Control& control)
{
    control.FontIn = namedFont("In Face");
    control.FontOut = namedFont("Out Face");
    control.FontDown = namedFont("Down Face");
}

TEST_F(HoverRules, LabelTakesTheFontAndColourOfEachLook)
{
    for (const LookCase& look : lookCases) {
        // A new label for each case keeps one look from carrying over into the next.
        auto* label = add<TMLabel>();
        giveHoverFonts(*label);
        label->FontInColor = clRed;
        label->FontOutColor = clGreen;
        label->FontDownColor = clBlue;
        send(*label, look.events);
        EXPECT_EQ(label->font().family(), QString::fromLatin1(look.fontName));
        // The colour has to arrive in two places, the widget's palette and the label's own Font.
        // The fonts set by giveHoverFonts are given no colour, so it must come from the three
        // colour fields.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), toQColor(look.labelColour))
            << look.fontName;
        EXPECT_EQ(label->Font.Color, look.labelColour);
    }
}

TEST_F(HoverRules, ButtonsTakeTheFontOfEachLook)
{
    for (const LookCase& look : lookCases) {
        auto* button = add<TMButton>();
        auto* imageButton = add<TMImageButton>();
        giveHoverFonts(*button);
        giveHoverFonts(*imageButton);
        send(*button, look.events);
        send(*imageButton, look.events);
        EXPECT_EQ(button->font().family(), QString::fromLatin1(look.fontName));
        EXPECT_EQ(imageButton->font().family(), QString::fromLatin1(look.fontName));
    }
}

// Pictures that are not flagged stay unset. `state` is the expected PictureState: in these cases 1
// goes with the original or PictureOut, 2 with PictureIn and 3 with PictureDown.
struct ImageCase {
    const char* name;
    bool hasPictureIn;
    bool hasPictureDown;
    std::vector<TMouse> events;
    // Used as an index into the `shown` array of the test, so both must keep the same order.
    enum Shown { Original, In, Out, Down } shown;
    int state;
};

TEST_F(HoverRules, ImageSwapsItsPicturesByState)
{
    // Leaving shows PictureOut only if an earlier event changed the picture. With PictureDown
    // alone, enter keeps state 1, press moves to 3, and leave shows PictureOut and returns to 1.
    // With neither picture the state never leaves 1, so leave does nothing.
    const std::vector<ImageCase> cases{
        {"no PictureIn keeps the picture", false, true, {Enter}, ImageCase::Original, 1},
        {"leave after press shows PictureOut",
         false,
         true,
         {Enter, Press, Leave},
         ImageCase::Out,
         1},
        {"leave without a change keeps the picture",
         false,
         false,
         {Enter, Leave},
         ImageCase::Original,
         1},
        {"hover shows PictureIn", true, false, {Enter}, ImageCase::In, 2},
        {"leave shows PictureOut", true, false, {Enter, Leave}, ImageCase::Out, 1},
        {"press shows PictureDown", true, true, {Enter, Press}, ImageCase::Down, 3},
        {"no PictureDown keeps the hover picture", true, false, {Enter, Press}, ImageCase::In, 2},
        {"release returns to PictureIn", true, true, {Enter, Press, Release}, ImageCase::In, 2},
        {"release without PictureIn keeps PictureDown",
         false,
         true,
         {Press, Release},
         ImageCase::Down,
         3},
    };
    const TPicture original = plainPicture(qRgb(1, 1, 1));
    const TPicture pictureIn = plainPicture(qRgb(2, 2, 2));
    const TPicture pictureOut = plainPicture(qRgb(3, 3, 3));
    const TPicture pictureDown = plainPicture(qRgb(4, 4, 4));
    const TPicture shown[] = {original, pictureIn, pictureOut, pictureDown};
    for (const ImageCase& test : cases) {
        auto* image = add<TMImage>();
        // The cases that expect an unchanged picture rely on this starting state.
        EXPECT_EQ(image->PictureState, 1);
        image->Picture = original;
        // Set in each case, so the case that keeps the picture on leave shows that PictureOut was
        // there and was passed over.
        image->PictureOut = pictureOut;
        if (test.hasPictureIn)
            image->PictureIn = pictureIn;
        if (test.hasPictureDown)
            image->PictureDown = pictureDown;
        send(*image, test.events);
        EXPECT_TRUE(image->Picture == shown[test.shown]) << test.name;
        EXPECT_EQ(image->PictureState, test.state) << test.name;
    }
}

// What a text viewer shows, whatever its kind.
QString shownText(const QWidget& viewer)
{
    // Each type gives its text through a different call, so the types are tried in turn. A widget
    // of none of them fails the test and reads as a null string.
    if (const auto* label = qobject_cast<const TMyLabel*>(&viewer))
        return label->text();
    if (const auto* antiAliased = qobject_cast<const TAntiAliasedLabel*>(&viewer))
        return antiAliased->Caption();
    if (const auto* memo = qobject_cast<const TMyMemo*>(&viewer))
        return memo->toPlainText();
    if (const auto* text = qobject_cast<const TMyAText*>(&viewer))
        return text->plainText();
    if (const auto* scrollText = qobject_cast<const TMyAScrollText*>(&viewer))
        return scrollText->plainText();
    ADD_FAILURE() << "not a text viewer";
    return {};
}

template <class Viewer> void setBackText(Viewer& viewer, const QString& text)
{
    // The field is chosen at compile time and the other branch is dropped, so a viewer type needs
    // only one of the two. CaptionBack wins if a type has both.
    if constexpr (requires { viewer.CaptionBack; })
        viewer.CaptionBack = text;
    else
        viewer.TextBack = text;
}

class CommentViewers : public HoverRules {
protected:
    // Returns a plain QWidget pointer so that viewers of different types fit into one table.
    template <class Viewer> QWidget* addViewer(const QString& commentName, const QString& back)
    {
        auto* viewer = add<Viewer>(commentName);
        setBackText(*viewer, back);
        return viewer;
    }
};

struct ViewerKind {
    const char* name;
    // Called inside the loop, so a viewer joins the object list only when its turn comes.
    std::function<QWidget*()> add;
    bool keepsLineEnds; // captions hold the text as it is; the others hold lines
};

TEST_F(CommentViewers, EveryTextViewerShowsTheCommentAndItsBackTextAfterwards)
{
    const QString name = "Info";
    const QString back = "back\r\nagain";
    // The lambdas refer to `name` and `back` by reference and must not outlive this test. All six
    // viewers share one name, so those of earlier rounds are still matched, but only the newest
    // one is read.
    const std::vector<ViewerKind> kinds{
        {"Label", [&] { return addViewer<TMLabel>(name, back); }, true},
        {"ALabel", [&] { return addViewer<TMALabel>(name, back); }, true},
        {"ALinkLabel", [&] { return addViewer<TMALinkLabel>(name, back); }, true},
        {"Memo", [&] { return addViewer<TMMemo>(name, back); }, false},
        {"Text", [&] { return addViewer<TMText>(name, back); }, false},
        {"ScrollText", [&] { return addViewer<TMScrollText>(name, back); }, false},
    };
    for (const ViewerKind& viewerKind : kinds) {
        QWidget* viewer = viewerKind.add();
        auto* source = add<TMButton>();
        source->comments.CommentText = "first\r\nsecond";
        // Differs from the viewer's name "Info" in letter case only, so the match must ignore
        // case.
        source->comments.CommentViewer = "INFO";
        objectEntered(*source, m_objects);
        EXPECT_EQ(shownText(*viewer),
                  viewerKind.keepsLineEnds ? "first\r\nsecond" : "first\nsecond")
            << viewerKind.name;
        // Leaving shows the viewer's own back text, not what it held before the comment. Its line
        // ends are treated like those of the comment: "back\r\nagain" reads "back\nagain" in the
        // kinds that hold lines.
        objectLeft(*source, m_objects);
        EXPECT_EQ(shownText(*viewer), viewerKind.keepsLineEnds ? back : "back\nagain")
            << viewerKind.name;
    }
}

TEST_F(CommentViewers, ViewersOfTheSameNameAllShowAndOthersStayAsTheyAre)
{
    // The two matching viewers differ in type and in the case of their names, so the search must
    // neither stop at the first hit nor be tied to one type.
    auto* first = add<TMMemo>("Viewer");
    auto* second = add<TMLabel>("viewer");
    auto* other = add<TMLabel>("Elsewhere");
    auto* unnamed = add<TMLabel>();
    other->setCaption("own");
    unnamed->setCaption("untouched");
    auto* source = add<TMBevel>();
    source->comments.CommentText = "Hello";
    source->comments.CommentViewer = "Viewer";
    objectEntered(*source, m_objects);
    EXPECT_EQ(first->toPlainText(), "Hello");
    EXPECT_EQ(second->text(), "Hello");
    EXPECT_EQ(other->text(), "own");
    EXPECT_EQ(unnamed->text(), "untouched");
}

TEST_F(CommentViewers, EmptyViewerNameNamesNoViewer)
{
    // The source names no viewer and this label has no name. Matching empty with empty would
    // overwrite "mine", on enter or on leave.
    auto* unnamed = add<TMLabel>();
    unnamed->setCaption("mine");
    auto* source = add<TMEdit>();
    source->comments.CommentText = "Hello";
    objectEntered(*source, m_objects);
    objectLeft(*source, m_objects);
    EXPECT_EQ(unnamed->text(), "mine");
}

TEST_F(CommentViewers, LabelCommentInAMemoCarriesTheDateAndTime)
{
    auto* memo = add<TMMemo>("Memo1");
    // Has the memo's name but is of another type, to show that the stamp goes to the memo alone.
    // The source matters as well: the button and the bevel in the tests above add no stamp to a
    // memo.
    auto* text = add<TMText>("Memo1");
    auto* source = add<TMLabel>();
    source->comments.CommentText = "Now: ";
    source->comments.CommentViewer = "Memo1";
    // Builds the expected text in the system locale: the short date, a space and the long time.
    const auto stamp = []() -> QString {
        const QLocale locale = QLocale::system();
        const QDateTime now = QDateTime::currentDateTime();
        return locale.toString(now.date(), QLocale::ShortFormat) + ' ' +
               locale.toString(now.time(), QLocale::LongFormat);
    };
    // The clock may tick during the call, so one stamp is taken on each side of it and either may
    // match.
    const QString before = stamp();
    objectEntered(*source, m_objects);
    const QString after = stamp();
    const QString shown = memo->toPlainText();
    EXPECT_TRUE(shown == "Now: " + before || shown == "Now: " + after) << shown.toStdString();
    EXPECT_EQ(text->plainText(), "Now: ");
}

TEST_F(CommentViewers, ImageViewerShowsTheGraphicCommentAndThenItsPictureOut)
{
    const TPicture comment = plainPicture(qRgb(9, 9, 9));
    const TPicture out = plainPicture(qRgb(8, 8, 8));
    auto* viewer = add<TMImage>("Pictures");
    viewer->PictureOut = out;
    // Has no PictureOut. Leaving therefore empties it and does not bring back the picture it had
    // at the start.
    auto* emptyViewer = add<TMImage>("pictures");
    emptyViewer->Picture = out;
    auto* source = add<TMLabel>();
    source->comments.GraphicComment = comment;
    source->comments.GraphicCommentViewer = "PICTURES";
    objectEntered(*source, m_objects);
    EXPECT_TRUE(viewer->Picture == comment);
    EXPECT_TRUE(emptyViewer->Picture == comment);
    objectLeft(*source, m_objects);
    EXPECT_TRUE(viewer->Picture == out);
    EXPECT_TRUE(emptyViewer->Picture.isEmpty());
}

TEST_F(CommentViewers, EmptyGraphicCommentLeavesTheViewerAlone)
{
    const TPicture own = plainPicture(qRgb(7, 7, 7));
    auto* viewer = add<TMImage>("Pictures");
    viewer->Picture = own;
    auto* source = add<TMLabel>();
    // A viewer is named but GraphicComment stays empty, so entering must not replace the viewer's
    // picture with an empty one.
    source->comments.GraphicCommentViewer = "Pictures";
    objectEntered(*source, m_objects);
    EXPECT_TRUE(viewer->Picture == own);
}

struct SoundCase {
    TMouse event;
    // A pointer to member, so that each row can name the sound setting it fills.
    QString TSoundSettings::*type;
    const char* value;
    QStringList played;
};

TEST_F(HoverRules, EachEventPlaysItsSoundUnlessItIsNone)
{
    // Sound names reach the recorder exactly as written, "sound2" included, while "none" and
    // "NONE" both mean silence.
    const std::vector<SoundCase> cases{
        {Enter, &TSoundSettings::SoundType, "Sound1", {"Sound1"}},
        {Leave, &TSoundSettings::SoundOutType, "sound2", {"sound2"}},
        {Press, &TSoundSettings::SoundDownType, "Sound3", {"Sound3"}},
        {Release, &TSoundSettings::SoundUpType, "Sound19", {"Sound19"}},
        {Enter, &TSoundSettings::SoundType, "none", {}},
        {Release, &TSoundSettings::SoundUpType, "NONE", {}},
    };
    for (const SoundCase& test : cases) {
        auto* memo = add<TMMemo>();
        // All four settings are silenced first, so only the one under test can be heard.
        memo->sounds.SoundType = memo->sounds.SoundOutType = "None";
        memo->sounds.SoundDownType = memo->sounds.SoundUpType = "None";
        memo->sounds.*test.type = QString::fromLatin1(test.value);
        m_sounds.played.clear();
        send(*memo, {test.event});
        EXPECT_EQ(m_sounds.played, test.played) << test.value;
    }
}

TEST_F(HoverRules, KindsWithoutSoundsAreIgnored)
{
    auto* avi = add<TMAvi>();
    auto* viewer = add<TMLabel>("Avi1");
    viewer->setCaption("kept");
    // The avi shares the viewer's name and has no comment settings, so its events must leave the
    // viewer's caption as it is.
    avi->CommentName = "Avi1";
    send(*avi, {Enter, Press, Release, Leave});
    // Pressed again directly because send() drops the result: the avi must not drag the window
    // either.
    EXPECT_FALSE(objectPressed(*avi, Qt::LeftButton));
    EXPECT_TRUE(m_sounds.played.isEmpty());
    EXPECT_EQ(viewer->text(), "kept");
}

struct DragCase {
    const char* name;
    std::function<QWidget*()> add;
    Qt::MouseButtons buttons;
    bool drags;
};

class PressDrag : public HoverRules {
protected:
    // Returns a factory that makes the object when the table row runs. moveHandle is captured by
    // value because the factory outlives this call.
    template <class Object> std::function<QWidget*()> pressable(bool moveHandle)
    {
        // Implicit capture: kinds without a move handle never use moveHandle.
        return [=, this] {
            auto* object = add<Object>();
            if constexpr (requires { object->WindowsMoveHandle; })
                object->WindowsMoveHandle = moveHandle;
            // Every object gets a press sound, so the test can show that the sound does not depend
            // on dragging.
            object->sounds.SoundDownType = "Sound4";
            return static_cast<QWidget*>(object);
        };
    }
};

TEST_F(PressDrag, OnlyMoveHandlesDragTheWindowAndOnlyWithTheLeftButton)
{
    const Qt::MouseButtons left = Qt::LeftButton;
    const Qt::MouseButtons right = Qt::RightButton;
    // The left button has to be among those held: left with right drags, right alone does not.
    // Button and Edit are passed true as well and still never drag.
    const std::vector<DragCase> cases{
        {"ALabel, right button", pressable<TMALabel>(true), right, false},
        {"ALabel, left button", pressable<TMALabel>(true), left, true},
        {"ALabel, both buttons", pressable<TMALabel>(true), left | right, true},
        {"ALabel without handle", pressable<TMALabel>(false), left, false},
        {"Label", pressable<TMLabel>(true), left, true},
        {"ALinkLabel", pressable<TMALinkLabel>(true), left, true},
        {"Image", pressable<TMImage>(true), left, true},
        {"Bevel", pressable<TMBevel>(true), left, true},
        {"Button never drags", pressable<TMButton>(true), left, false},
        {"Edit never drags", pressable<TMEdit>(true), left, false},
    };
    for (const DragCase& test : cases) {
        QWidget* object = test.add();
        m_sounds.played.clear();
        EXPECT_EQ(objectPressed(*object, test.buttons), test.drags) << test.name;
        // The sound plays in every row, also for the right button and where nothing is dragged.
        EXPECT_EQ(m_sounds.played, QStringList{"Sound4"}) << test.name;
    }
}

} // namespace
