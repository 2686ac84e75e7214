/*
 * Tells which kind a live control is, and what name, class and size belong to that kind. Two
 * constant tables carry the answers: one runs from component class to kind and depends on its row
 * order, the other is keyed by kind code. The plain picture is recognised but has no row in the
 * second table, so a caller that chains the two lookups must expect null.
 */
#include "object_kinds.h"

#include <QWidget>

#include <array>

namespace {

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

// Sizes the platform's own controls take where a kind has none of its own.
constexpr std::array<TKindInfo, 19> kinds{{
    {kindLabel, "Label", "TMLabel", {105, 33}},
    {kindButton, "Button", "TMButton", {100, 25}},
    {kindImageButton, "ImageButton", "TMImageButton", {100, 25}},
    {kindImage, "Image", "TMImage", {105, 105}},
    {kindMediaPlayer, "MediaPlayer", "TMMediaPlayer", {180, 180}},
    {kindRichText, "RichText", "TMRichTextBox", {185, 89}},
    {kindBrowser, "Browser", "TMPHtml", {300, 150}},
    {kindScrollText, "ScrollText", "TMScrollText", {200, 200}},
    {kindAvi, "Avi", "TMAvi", {150, 150}},
    {kindALabel, "ALabel", "TMALabel", {115, 26}},
    {kindALinkLabel, "ALinkLabel", "TMALinkLabel", {162, 25}},
    {kindEdit, "Edit", "TMEdit", {121, 21}},
    {kindMemo, "Memo", "TMMemo", {185, 89}},
    {kindText, "Text", "TMText", {200, 200}},
    {kindRadioButton, "RadioButton", "TMRadioButton", {113, 17}},
    {kindCheckBox, "CheckBox", "TMCheckBox", {97, 17}},
    {kindSlideShow, "SlideShow", "TMSlideShow", {180, 180}},
    {kindFlash, "Flash", "TMPFlash", {192, 192}},
    {kindBevel, "Bevel", "TMBevel", {50, 50}},
}};

} // namespace

// inherits() also accepts base class names, so a row for a derived class has to stand above the
// row of its base. With TImage above TMyImage, an Image object would come back as kindPicture.
TObjectKind kindOf(const QWidget& control)
{
    for (const Recognition& row : recognitionOrder)
        if (control.inherits(row.componentClass))
            return row.kind;
    return kindNone;
}

// Searches by the stored code because codes are not positions: kindFlash is 20 but sits at index
// 17. The pointer leads into a constant table, so it stays valid and is not the caller's to
// delete.
const TKindInfo* kindInfo(int kind)
{
    for (const TKindInfo& info : kinds)
        if (info.kind == kind)
            return &info;
    return nullptr;
}
