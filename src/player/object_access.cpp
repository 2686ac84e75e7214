/*
 * Reads settings from a page object whose class the caller does not know. visitObject() tries the
 * listed control classes in turn and hands the first match to the accessor's generic lambda, where
 * `if constexpr (requires ...)` compiles the read only for classes that have the member. An
 * unlisted class or a missing member leaves the default: null, an empty string, "Normal" or false.
 * The returned pointers lead into the object itself and are valid only while it lives.
 */
#include "object_access.h"

#include "controls/anti_aliased_label.h"
#include "controls/media_panel.h"
#include "controls/my_ascroll_text.h"
#include "controls/my_atext.h"
#include "controls/my_avi.h"
#include "controls/my_bevel.h"
#include "controls/my_button.h"
#include "controls/my_check_box.h"
#include "controls/my_edit.h"
#include "controls/my_html.h"
#include "controls/my_image.h"
#include "controls/my_image_button.h"
#include "controls/my_label.h"
#include "controls/my_memo.h"
#include "controls/my_pflash.h"
#include "controls/my_phtml.h"
#include "controls/my_radio_button.h"
#include "controls/my_rich_text_box.h"
#include "controls/my_shockwave_flash.h"

namespace {

// The result stops the || chain in visitObject() at the first match, so an object is visited at
// most once. The cast also accepts derived classes, so a class listed ahead of its own subclass
// would catch it first.
template <class Control, class Visit> bool visitAs(const QWidget& object, Visit& visit)
{
    const auto* control = qobject_cast<const Control*>(&object);
    if (control)
        visit(*control);
    return control != nullptr;
}

// Calls `visit` with the object as the component class that holds its
// settings (ALabel and ALinkLabel share theirs, as do MediaPlayer and
// SlideShow); anything else is not visited. The accessors below pick the
// members a class has, so each setting is looked up in one place.
template <class Visit> void visitObject(const QWidget& object, Visit visit)
{
    (void)(visitAs<TMyLabel>(object, visit) || visitAs<TAntiAliasedLabel>(object, visit) ||
           visitAs<TMyAText>(object, visit) || visitAs<TMyAScrollText>(object, visit) ||
           visitAs<TMyButton>(object, visit) || visitAs<TMyImageButton>(object, visit) ||
           visitAs<TMyImage>(object, visit) || visitAs<TMyBevel>(object, visit) ||
           visitAs<TMyMemo>(object, visit) || visitAs<TMyRichTextBox>(object, visit) ||
           visitAs<TMyEdit>(object, visit) || visitAs<TMyCheckBox>(object, visit) ||
           visitAs<TMyRadioButton>(object, visit) || visitAs<TMediaPanel>(object, visit) ||
           visitAs<TMyAviG>(object, visit) || visitAs<TMyHtmlG>(object, visit) ||
           visitAs<TMyPHtmlG>(object, visit) || visitAs<TMyPFlash>(object, visit) ||
           visitAs<TMyShockwaveFlash>(object, visit));
}

} // namespace

const TSoundSettings* soundsOf(const QWidget& object)
{
    const TSoundSettings* found = nullptr;
    visitObject(object, [&](const auto& control) {
        // The member's name alone decides, so a listed class takes part as soon as it has an
        // accessible `sounds`.
        if constexpr (requires { control.sounds; })
            found = &control.sounds;
    });
    return found;
}

const TCommentSettings* commentsOf(const QWidget& object)
{
    // Stays null for objects without comments, which makes the hover code return early.
    const TCommentSettings* found = nullptr;
    visitObject(object, [&](const auto& control) {
        if constexpr (requires { control.comments; })
            found = &control.comments;
    });
    return found;
}

const TClickSettings* clickOf(const QWidget& object)
{
    const TClickSettings* found = nullptr;
    visitObject(object, [&](const auto& control) {
        if constexpr (requires { control.click; })
            found = &control.click;
    });
    return found;
}

QString cursorFileOf(const QWidget& object)
{
    // Empty stands both for a class without the member and for an object with no cursor file set.
    QString file;
    visitObject(object, [&](const auto& control) {
        if constexpr (requires { control.CursorFile; })
            file = control.CursorFile;
    });
    return file;
}

QString buttonRoleOf(const QWidget& object)
{
    // Objects without ButtomType thus run their stored action, because runAction() treats other
    // roles differently.
    QString role = QStringLiteral("Normal");
    visitObject(object, [&](const auto& control) {
        if constexpr (requires { control.ButtomType; })
            role = control.ButtomType;
    });
    return role;
}

bool windowsMoveHandleOf(const QWidget& object)
{
    bool handle = false;
    visitObject(object, [&](const auto& control) {
        if constexpr (requires { control.WindowsMoveHandle; })
            handle = control.WindowsMoveHandle;
    });
    return handle;
}
