/*
 * Drives the mouse reactions of page objects from one table: the event picks a row of eventRules,
 * which names the sound, the font look and the picture step. react() changes the object's own look
 * and then plays the sound; an object without sound settings is left alone, and its comments are
 * skipped too. On entering, showComments() writes the object's comment into the page objects that
 * bear the viewer names it gives, and on leaving, withdrawComments() puts back their resting text
 * and picture. The state lies in the objects, not here.
 */
#include "hover_rules.h"

#include "object_access.h"

#include "controls/anti_aliased_label.h"
#include "controls/control_look.h"
#include "controls/my_ascroll_text.h"
#include "controls/my_atext.h"
#include "controls/my_button.h"
#include "controls/my_image.h"
#include "controls/my_image_button.h"
#include "controls/my_label.h"
#include "controls/my_memo.h"
#include "services/sound_service.h"
#include "platform/string_list_text.h"

#include <QDateTime>
#include <QLocale>

#include <array>

namespace {

// Which of the three hover looks (font, label colour, picture) a mouse event
// leads to.
enum THoverLook { lookIn, lookOut, lookDown };

// The values index eventRules, so their order must match the rows there.
enum TMouseEvent { mouseEnter, mouseLeave, mousePress, mouseRelease };

// How an Image changes its picture: to `picture` with `state`, when that
// picture is present (if `needsPicture`) and the image is not already in
// that state (if `fromOtherState`).
struct TImageStep {
    // A member pointer, because the table is constant and shared; the picture is read from the
    // image at hand when the step is applied.
    TPicture TMyImage::*picture;
    int state;
    bool needsPicture;
    bool fromOtherState;
};

struct TEventRule {
    // Likewise names a member, which react() reads from the sound settings of the object
    // concerned.
    QString TSoundSettings::*sound;
    THoverLook look;
    TImageStep image;
};

// Release leads back to the hover look, as the pointer is normally still over the object. After a
// press that set state 3, it returns the image to 2. If PictureDown was empty, the press left
// state 2 and the release changes nothing. Leaving needs no picture, so PictureOut is set even
// when empty.
constexpr std::array<TEventRule, 4> eventRules{{
    {&TSoundSettings::SoundType, lookIn, {&TMyImage::PictureIn, 2, true, false}},
    {&TSoundSettings::SoundOutType, lookOut, {&TMyImage::PictureOut, 1, false, true}},
    {&TSoundSettings::SoundDownType, lookDown, {&TMyImage::PictureDown, 3, true, false}},
    {&TSoundSettings::SoundUpType, lookIn, {&TMyImage::PictureIn, 2, true, true}},
}};

template <class Control> const TFont& hoverFont(const Control& control, THoverLook look)
{
    // The order follows THoverLook: lookIn is 0, lookOut 1 and lookDown 2. labelColour() relies on
    // the same order.
    const std::array<const TFont*, 3> fonts{&control.FontIn, &control.FontOut, &control.FontDown};
    return *fonts[look];
}

TColor labelColour(const TMyLabel& label, THoverLook look)
{
    return std::array{label.FontInColor, label.FontOutColor, label.FontDownColor}[look];
}

template <class Control> void showFont(Control& control, const TFont& font)
{
    control.Font = font;
    applyFont(control, control.Font);
    control.update();
}

void changeImage(TMyImage& image, const TImageStep& step)
{
    const TPicture& picture = image.*step.picture;
    // Returning here leaves PictureState alone as well, so that it keeps matching the picture last
    // set by a step.
    if (step.needsPicture && picture.isEmpty())
        return;
    if (step.fromOtherState && image.PictureState == step.state)
        return;
    image.setPicture(picture);
    image.PictureState = step.state;
}

void reactOwnLook(QWidget& object, const TEventRule& rule)
{
    if (auto* label = qobject_cast<TMyLabel*>(&object)) {
        TFont font = hoverFont(*label, rule.look);
        // A label keeps its hover colours apart from its fonts. The colour goes into a copy, so
        // the stored hover font stays unchanged.
        font.Color = labelColour(*label, rule.look);
        showFont(*label, font);
    } else if (auto* button = qobject_cast<TMyButton*>(&object)) {
        showFont(*button, hoverFont(*button, rule.look));
    } else if (auto* imageButton = qobject_cast<TMyImageButton*>(&object)) {
        showFont(*imageButton, hoverFont(*imageButton, rule.look));
    } else if (auto* image = qobject_cast<TMyImage*>(&object)) {
        changeImage(*image, rule.image);
    }
}

void playSound(const QString& type)
{
    // "None" in any letter case means silence; other text, even an empty one, is passed on to the
    // sound service.
    if (type.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0)
        soundService().playBuiltIn(type);
}

// The kinds that carry sounds are exactly the kinds that react to the
// mouse; false for the others, which are left alone.
bool react(QWidget& object, TMouseEvent event)
{
    const TSoundSettings* sounds = soundsOf(object);
    if (!sounds)
        return false;
    const TEventRule& rule = eventRules[event];
    reactOwnLook(object, rule);
    playSound((*sounds).*rule.sound);
    return true;
}

bool namesViewer(const QWidget& viewer, const QString& viewerName)
{
    // An empty viewer name names no viewer, even one without a name.
    return !viewerName.isEmpty() &&
           commentNameOf(viewer).compare(viewerName, Qt::CaseInsensitive) == 0;
}

QString currentDateAndTime()
{
    const QLocale locale = QLocale::system();
    // Read once, so that the date and the time cannot come from two sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(now.time(), QLocale::LongFormat);
}

// Puts a text into a text viewer; false when the object shows no texts.
// `memoText` is what a Memo gets, which may differ from the others' text.
bool showText(QWidget& viewer, const QString& text, const QString& memoText)
{
    if (auto* label = qobject_cast<TMyLabel*>(&viewer)) {
        label->setCaption(text);
    } else if (auto* antiAliased = qobject_cast<TAntiAliasedLabel*>(&viewer)) {
        antiAliased->setCaption(text);
    } else if (auto* memo = qobject_cast<TMyMemo*>(&viewer)) {
        memo->Lines = splitLines(memoText);
        // Built from Lines, so that the field and the visible text hold the same lines.
        memo->setPlainText(memo->Lines.join(u'\n'));
    } else if (auto* aText = qobject_cast<TMyAText*>(&viewer)) {
        aText->setLines(splitLines(text));
    } else if (auto* scrollText = qobject_cast<TMyAScrollText*>(&viewer)) {
        scrollText->Lines = splitLines(text);
        // Lines is a plain field, so the repaint has to be asked for.
        scrollText->update();
    } else {
        return false;
    }
    return true;
}

// The text a viewer shows when no comment is shown; empty for objects that
// show no texts.
QString backText(const QWidget& viewer)
{
    if (const auto* label = qobject_cast<const TMyLabel*>(&viewer))
        return label->CaptionBack;
    if (const auto* antiAliased = qobject_cast<const TAntiAliasedLabel*>(&viewer))
        return antiAliased->CaptionBack;
    if (const auto* memo = qobject_cast<const TMyMemo*>(&viewer))
        return memo->TextBack;
    if (const auto* aText = qobject_cast<const TMyAText*>(&viewer))
        return aText->TextBack;
    if (const auto* scrollText = qobject_cast<const TMyAScrollText*>(&viewer))
        return scrollText->TextBack;
    return {};
}

void showComments(const QWidget& object, const QList<QWidget*>& pageObjects)
{
    const TCommentSettings* comments = commentsOf(object);
    if (!comments)
        return;
    // Only a label adds the date and time, and only a Memo shows them, because showText() gives
    // `memoText` to no other kind.
    const QString memoText = qobject_cast<const TMyLabel*>(&object)
                                 ? comments->CommentText + currentDateAndTime()
                                 : comments->CommentText;
    // The loop goes on after a match, so objects that share the viewer name all get the comment.
    // An image can also be the object that was entered.
    for (QWidget* viewer : pageObjects) {
        if (namesViewer(*viewer, comments->CommentViewer))
            showText(*viewer, comments->CommentText, memoText);
        auto* image = qobject_cast<TMyImage*>(viewer);
        if (image && namesViewer(*image, comments->GraphicCommentViewer) &&
            !comments->GraphicComment.isEmpty())
            image->setPicture(comments->GraphicComment);
    }
}

void withdrawComments(const QWidget& object, const QList<QWidget*>& pageObjects)
{
    const TCommentSettings* comments = commentsOf(object);
    if (!comments)
        return;
    for (QWidget* viewer : pageObjects) {
        if (namesViewer(*viewer, comments->CommentViewer)) {
            // The same text serves both parameters, since a resting text carries no date.
            const QString text = backText(*viewer);
            showText(*viewer, text, text);
        }
        auto* image = qobject_cast<TMyImage*>(viewer);
        // Returns to PictureOut whatever picture the image had before the comment.
        if (image && namesViewer(*image, comments->GraphicCommentViewer))
            image->setPicture(image->PictureOut);
    }
}

} // namespace

void objectEntered(QWidget& object, const QList<QWidget*>& pageObjects)
{
    if (react(object, mouseEnter))
        showComments(object, pageObjects);
}

void objectLeft(QWidget& object, const QList<QWidget*>& pageObjects)
{
    if (react(object, mouseLeave))
        withdrawComments(object, pageObjects);
}

// react() comes first in the condition because each press must change the look and play the sound.
// A press without the left button does both but starts no drag.
bool objectPressed(QWidget& object, Qt::MouseButtons buttons)
{
    // Only the kinds that drag the window carry WindowsMoveHandle.
    return react(object, mousePress) && windowsMoveHandleOf(object) &&
           buttons.testFlag(Qt::LeftButton);
}

// The result is not needed: a release neither shows nor withdraws comments.
void objectReleased(QWidget& object)
{
    react(object, mouseRelease);
}
