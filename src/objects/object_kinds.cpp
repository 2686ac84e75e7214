/*
 * Sorts controls into object kinds and tells what is fixed for a kind: its names, default size and
 * self-sizing rule. A control's class is tested against an ordered list, and the resulting code
 * finds a row in a second constant table. The self-sizing query chains both steps, then reads the
 * object's own AutoSize property through the class registry. The plain picture is recognised but
 * has no row, so lookups for it give null.
 */
#include "object_kinds.h"

#include "class_registry.h"
#include "property_table.h"
#include "valuenames/value_names.h"

#include <QWidget>

#include <array>

namespace {

// Matched with QObject's inherits(), which also accepts subclasses. A base class placed above one
// of its subclasses would therefore take that subclass's controls.
struct Recognition {
    const char* componentClass;
    TObjectKind kind;
};

// First match wins: an Image is also a plain picture control, so it is
// tried before the plain picture.
constexpr std::array<Recognition, 20> recognitionOrder{{
    {"TMyButton", kindButton},
    {"TMyLabel", kindLabel},
    {"TMyALabel", kindALabel},
    {"TMyALinkLabel", kindALinkLabel},
    {"TMyImage", kindImage},
    {"TImage", kindPicture},
    {"TMyImageButton", kindImageButton},
    {"TMyEdit", kindEdit},
    {"TMyMemo", kindMemo},
    {"TMyMediaPlayer", kindMediaPlayer},
    {"TMySlideShow", kindSlideShow},
    {"TMyAviG", kindAvi},
    {"TMyRichTextBox", kindRichText},
    {"TMyPHtmlG", kindBrowser},
    {"TMyAScrollText", kindScrollText},
    {"TMyCheckBox", kindCheckBox},
    {"TMyRadioButton", kindRadioButton},
    {"TMyAText", kindText},
    {"TMyPFlash", kindFlash},
    {"TMyBevel", kindBevel},
}};

// Sizes the platform's own controls take where a kind has none of its own,
// and which kinds size themselves to their content.
constexpr std::array<TKindInfo, 19> kinds{{
    {kindLabel, "Label", "TMLabel", {105, 33}, TSelfSizing::WholeSize},
    {kindButton, "Button", "TMButton", {100, 25}, TSelfSizing::None},
    {kindImageButton, "ImageButton", "TMImageButton", {100, 25}, TSelfSizing::None},
    {kindImage, "Image", "TMImage", {105, 105}, TSelfSizing::WholeSize},
    {kindMediaPlayer, "MediaPlayer", "TMMediaPlayer", {180, 180}, TSelfSizing::None},
    {kindRichText, "RichText", "TMRichTextBox", {185, 89}, TSelfSizing::None},
    {kindBrowser, "Browser", "TMPHtml", {300, 150}, TSelfSizing::None},
    {kindScrollText, "ScrollText", "TMScrollText", {200, 200}, TSelfSizing::None},
    {kindAvi, "Avi", "TMAvi", {150, 150}, TSelfSizing::WholeSize},
    {kindALabel, "ALabel", "TMALabel", {115, 26}, TSelfSizing::WholeSize},
    {kindALinkLabel, "ALinkLabel", "TMALinkLabel", {162, 25}, TSelfSizing::WholeSize},
    {kindEdit, "Edit", "TMEdit", {121, 21}, TSelfSizing::Height},
    {kindMemo, "Memo", "TMMemo", {185, 89}, TSelfSizing::None},
    {kindText, "Text", "TMText", {200, 200}, TSelfSizing::WholeSize},
    {kindRadioButton, "RadioButton", "TMRadioButton", {113, 17}, TSelfSizing::None},
    {kindCheckBox, "CheckBox", "TMCheckBox", {97, 17}, TSelfSizing::None},
    {kindSlideShow, "SlideShow", "TMSlideShow", {180, 180}, TSelfSizing::None},
    {kindFlash, "Flash", "TMPFlash", {192, 192}, TSelfSizing::None},
    {kindBevel, "Bevel", "TMBevel", {50, 50}, TSelfSizing::None},
}};

} // namespace

TObjectKind kindOf(const QWidget& control)
{
    for (const Recognition& row : recognitionOrder)
        if (control.inherits(row.componentClass))
            return row.kind;
    return kindNone;
}

// Searches by code, not by index, because the codes have gaps: code 11 sits at index 9. The
// pointer leads into the constant table, so it stays valid and is not the caller's to delete.
const TKindInfo* kindInfo(int kind)
{
    for (const TKindInfo& info : kinds)
        if (info.kind == kind)
            return &info;
    return nullptr;
}

TSelfSizing selfSizingOf(const QWidget& object)
{
    const TKindInfo* info = kindInfo(kindOf(object));
    // Settles fixed-size kinds, and controls without a row, before the registry is asked.
    if (!info || info->selfSizing == TSelfSizing::None)
        return TSelfSizing::None;
    const TClassInfo* classInfo = TClassRegistry::instance().of(object);
    const TProp* autoSize =
        classInfo ? classInfo->table().find(QStringLiteral("AutoSize")) : nullptr;
    // A class that is not registered, or whose table has no AutoSize, counts as having it off.
    if (!autoSize)
        return TSelfSizing::None;
    // Only read: the table's accessors take any instance.
    const void* target = classInfo->target(const_cast<QWidget*>(&object));
    // AutoSize is read in its component text form. An Edit gives Height while it is on and None
    // while it is off.
    return textToTruth(autoSize->current(target).text) ? info->selfSizing : TSelfSizing::None;
}
