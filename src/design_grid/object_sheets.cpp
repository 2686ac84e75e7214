#include "object_sheets.h"

#include "objects/class_registry.h"
#include "row_effects.h"
#include "sheet_builder.h"
#include "sheet_filling.h"
#include "valuenames/value_names.h"

#include <map>

namespace {

using B = TSheetBuilder;
using K = TCellKind;
using L = TPickList;

TIntegerLimits clampedTo(int min, int max)
{
    return {min, max};
}

TIntegerLimits atLeast(int min)
{
    return {min, std::nullopt};
}

// One character, or none; a longer text is set back to the stored one.
TRowRule passwordCharRule(const TPropTable& table)
{
    const TFieldRef<QChar> field = tableField<QChar>(table, QStringLiteral("PasswordChar"));
    auto render = [get = field.get](const TGridTarget& t) {
        const QChar c = get(t);
        return c.isNull() ? QString() : QString(c);
    };
    return {render, [field, render](TGridTarget& t, const QString& text, bool) {
                if (text.size() > 1)
                    return TApplyOutcome{false, render(t), {}};
                const QChar value = text.isEmpty() ? QChar() : text.front();
                if (field.get(t) == value)
                    return TApplyOutcome{};
                field.set(t, value);
                return TApplyOutcome{true, {}, {}};
            }};
}

B& alignment(B& b, const QString& path)
{
    return b.enumeration(QStringLiteral("Alignment"), path, L::Alignment, alignmentToText,
                         textToAlignment);
}

B& layout(B& b, const QString& path)
{
    return b.enumeration(QStringLiteral("Layout"), path, L::Layout, layoutToText, textToLayout);
}

B& editBorderStyle(B& b)
{
    return b.enumeration(QStringLiteral("BorderStyle"), QStringLiteral("BorderStyle"),
                         L::EditBorderStyle, editBorderStyleToText, textToEditBorderStyle);
}

B& scrollBars(B& b)
{
    return b.enumeration(QStringLiteral("ScrollBars"), QStringLiteral("ScrollBars"), L::ScrollBars,
                         scrollBarsToText, textToScrollBars);
}

TSheetDefinition labelSheet(B b)
{
    b.name().caption();
    b.font("Font", "FontOut", {"Font"}).colour("FontBackColor", "FontOutColor", {"Color"});
    b.font("HotFont", "FontIn").colour("HotFontBackColor", "FontInColor");
    b.font("MouseDownFont", "FontDown").colour("MouseDownFontBackColor", "FontDownColor");
    alignment(b, "Alignment");
    layout(b, "Layout");
    b.truth("AutoSize", "AutoSize").truth("Transparent", "Transparent");
    b.truth("WindowsMoveHandle", "WindowsMoveHandle");
    return b.hintBlock().commentBlock().geometryBlock(true).actionBlock().build();
}

TSheetDefinition alabelSheet(B b)
{
    b.name().caption().font("Font", "Font");
    alignment(b, "Effect.Alignment");
    layout(b, "Effect.Layout");
    b.integer("Border", "Border").truth("AutoSize", "AutoSize");
    b.truth("WindowsMoveHandle", "WindowsMoveHandle");
    return b.hintBlock()
        .commentBlock()
        .effectBlock("Effect", true)
        .geometryBlock()
        .actionBlock()
        .build();
}

TSheetDefinition alinkLabelSheet(B b)
{
    b.name().caption().font("Font", "Font");
    alignment(b, "Effect.Alignment");
    layout(b, "Effect.Layout");
    b.truth("AutoSize", "AutoSize").truth("WindowsMoveHandle", "WindowsMoveHandle");
    return b.hintBlock()
        .commentBlock()
        .effectBlock("Effect", true)
        .hotBlock()
        .geometryBlock()
        .actionBlock()
        .build();
}

TSheetDefinition textSheet(B b)
{
    b.name().textLines("Text.Lines").font("Font", "Font");
    alignment(b, "Text.Alignment");
    b.integer("Border", "Border");
    // Below -100 the stored value was -150 in older versions; the grid keeps
    // to the bound it states.
    b.integer("RowPitch", "Text.RowPitch", clampedTo(-100, 150));
    b.truth("WordWrap", "Text.WordWrap").truth("AutoSize", "AutoSize");
    return b.hintBlock()
        .commentBlock()
        .effectBlock("Text", true)
        .geometryBlock()
        .actionBlock()
        .build();
}

TSheetDefinition scrollTextSheet(B b)
{
    b.name().textLines("Lines").font("Font", "Font");
    alignment(b, "Alignment");
    b.integer("RowPitch", "RowPitch", clampedTo(-100, 150));
    b.integer("RepeatDelay", "RepeatDelay", clampedTo(0, 65535));
    b.integer("ScrollDelay", "ScrollDelay", clampedTo(0, 65535));
    b.integer("ScrollStep", "ScrollStep");
    b.integer("HeadSpace", "HeadSpace", clampedTo(0, 150));
    b.integer("TailSpace", "TailSpace", clampedTo(0, 150));
    b.truth("WordWrap", "WordWrap").truth("Fade", "Fade").integer("FadeHeight", "FadeHeight");
    return b.hintBlock()
        .commentBlock()
        .effectBlock("Effect", false)
        .geometryBlock()
        .actionBlock()
        .build();
}

TSheetDefinition buttonSheet(B b)
{
    b.name().caption();
    b.font("Font", "FontOut", {"Font"}).font("HotFont", "FontIn");
    b.font("MouseDownFont", "FontDown");
    b.truth("WordWrap", "WordWrap").listedText("ButtomType", "ButtomType", L::ButtonType);
    b.truth("Default", "Default");
    return b.hintBlock().commentBlock().geometryBlock().actionBlock().build();
}

TSheetDefinition imageButtonSheet(B b)
{
    b.name().caption();
    b.font("Font", "FontOut", {"Font"}).font("HotFont", "FontIn");
    b.font("MouseDownFont", "FontDown");
    b.picture("NormalImage", "ImageNormal").picture("HotImage", "ImageOver");
    b.picture("MouseDownImage", "ImageDown");
    b.enumeration("Layout", "ButtonLayout", L::ImageButtonLayout, imageButtonLayoutToText,
                  textToImageButtonLayout);
    b.enumeration("ButtonStyle", "ButtonStyle", L::ImageButtonStyle, imageButtonStyleToText,
                  textToImageButtonStyle);
    TIntegerLimits margin = atLeast(0);
    margin.onLeaving = true;
    margin.showStored = true;
    b.integer("Margin", "Margin", margin).numberKeys();
    TIntegerLimits spacing;
    spacing.onLeaving = true;
    b.integer("Spacing", "Spacing", spacing).numberKeys();
    b.listedText("ButtomType", "ButtomType", L::ButtonType).truth("Slide", "Slide");
    return b.hintBlock().commentBlock().geometryBlock().actionBlock().build();
}

TSheetDefinition imageSheet(B b)
{
    b.name().listedText("DisplayStyle", "DisplayStyle", L::ImageDisplay);
    // The normal picture is shown at once and after the mouse leaves.
    b.picture("NormalImage", "PictureOut", {"Picture"}).picture("HotImage", "PictureIn");
    b.picture("MouseDownImage", "PictureDown");
    b.truth("Transparent", "Transparent").truth("WindowsMoveHandle", "WindowsMoveHandle");
    return b.hintBlock().commentBlock().geometryBlock().actionBlock().build();
}

TSheetDefinition memoSheet(B b)
{
    b.name().textLines("Lines").font("Font", "Font").truth("WordWrap", "WordWrap");
    alignment(b, "Alignment");
    editBorderStyle(b);
    b.colour("Color", "Color");
    scrollBars(b);
    return b.hintBlock().commentBlock().geometryBlock(true).actionBlock().build();
}

TSheetDefinition richTextSheet(B b)
{
    b.name().richTextContent("Text", "Lines").truth("WordWrap", "WordWrap");
    alignment(b, "Alignment");
    editBorderStyle(b);
    b.integer("BorderWidth", "BorderWidth", atLeast(0));
    b.colour("Color", "Color");
    scrollBars(b);
    return b.hintBlock().commentBlock().geometryBlock(true).actionBlock().build();
}

TSheetDefinition editSheet(B b)
{
    b.name().text("Text", "Text").font("Font", "Font");
    editBorderStyle(b);
    b.colour("Color", "Color").truth("AutoHight", "AutoSize");
    b.enumeration("CharCase", "CharCase", L::CharCase, charCaseToText, textToCharCase);
    b.integer("MaxLength", "MaxLength");
    b.row("PasswordChar", "PasswordChar", K::Text, passwordCharRule(b.table())).oneCharacter();
    b.integer("TabOrder", "TOrder", clampedTo(-1, 32767));
    b.text("AccurateText", "AccurateText")
        .opensGroup()
        .integer("RetryTime", "RetryTime", atLeast(0));
    b.text("ErrorCaption", "ErrorCaption").text("ErrorInformation", "ErrorInformation");
    b.text("FailedCaption", "FailedCaption").text("FailedInformation", "FailedInformation");
    return b.hintBlock().commentBlock().geometryBlock().actionBlock().build();
}

TSheetDefinition checkControlSheet(B b)
{
    b.name().caption().font("Font", "Font").truth("WordWrap", "WordWrap");
    alignment(b, "Alignment");
    b.colour("Color", "Color").truth("Checked", "Checked");
    b.integer("TabOrder", "TOrder", clampedTo(-1, 32767))
        .truth("NeedCheck", "NeedCheck")
        .opensGroup();
    b.text("ErrorCaption", "ErrorCaption").text("ErrorInformation", "ErrorInformation");
    return b.hintBlock().commentBlock().geometryBlock().actionBlock().build();
}

TSheetDefinition mediaPlayerSheet(B b)
{
    b.name();
    b.picked("FileName", "Files", TRowPicker::MediaFile);
    b.truth("AutoPlay", "AutoPlay", K::ChoiceOrTyped)
        .truth("AutoRewind", "AutoRewind", K::ChoiceOrTyped);
    b.truth("Border", "Border").truth("ToolBars", "VisibleM");
    return b.hintBlock().commentBlock().geometryBlock().actionBlock("ClickFiles").build();
}

TSheetDefinition slideShowSheet(B b)
{
    b.name();
    b.picked("Pictures Folder", "PicPath", TRowPicker::Folder);
    b.listedText("ImageStyle", "ImageStyle", L::SlideShowImageStyle);
    b.listedText("ShowMode", "ShowMode", L::SlideShowMode);
    b.listedText("Style", "StyleName", L::SlideShowTransition);
    b.truth("Border", "Border").colour("BackColor", "BackColor").opensGroup();
    b.integer("Step(%)", "Step", clampedTo(0, 100)).numberKeys();
    b.integer("Interval(ms)", "Interval", atLeast(1)).numberKeys();
    b.integer("Delay", "Delay", atLeast(1)).numberKeys();
    b.truth("ExactTiming", "ExactTiming").truth("Reverse", "Reverse").truth("Play", "Play");
    b.truth("ToolBars", "VisibleM");
    return b.hintBlock().commentBlock().geometryBlock().actionBlock("ClickFiles").build();
}

TSheetDefinition bevelSheet(B b)
{
    b.name();
    b.enumeration("Shape", "Shape", L::BevelShape, bevelShapeToText, textToBevelShape);
    b.enumeration("Style", "Style", L::BevelStyle, bevelStyleToText, textToBevelStyle);
    b.colour("BorderColor", "Pen.Color");
    TIntegerLimits penWidth;
    penWidth.onLeaving = true;
    b.integer("BorderWidth", "Pen.Width", penWidth);
    b.colour("FillColor", "StartColor").colour("GradualColor", "EndColor");
    b.enumeration("FillStyle", "FillStyle", L::FillStyle, bevelFillStyleToText,
                  textToBevelFillStyle);
    b.truth("WindowsMoveHandle", "WindowsMoveHandle");
    return b.hintBlock().commentBlock().geometryBlock().actionBlock("ClickFiles").build();
}

TSheetDefinition aviSheet(B b)
{
    b.name();
    b.fileOfType("Avi File", "Files", ".avi", TRowPicker::ClipFile).then(loadsClip);
    b.truth("AutoSize", "AutoSize").truth("Center", "Center").truth("Transparent", "Transparent");
    return b.hintBlock().geometryBlock().build();
}

TSheetDefinition flashSheet(B b)
{
    b.name();
    b.fileOfType("Movie", "Movie", ".swf", TRowPicker::MovieFile);
    b.truth("Loop", "Loop", K::ChoiceOrTyped);
    return b.geometryBlock().build();
}

// A style with a content row of its own starts that row empty.
TRowEffect clearsBrowserContent(const TFieldRef<QString>& files)
{
    return [set = files.set](TGridTarget& target, const TRowChange& change) {
        TSheetRow content;
        if (browserContentRow(change.newValue, content))
            set(target, QString());
    };
}

TSheetDefinition browserSheet(B b)
{
    b.name().listedText("Browser Style", "Style", L::BrowserStyle);
    b.placed(TRowPlace::BrowserStyle)
        .then(clearsBrowserContent(tableField<QString>(b.table(), QStringLiteral("Files"))));
    b.text("WebSite", "Files").placed(TRowPlace::BrowserContent);
    return b.geometryBlock().build();
}

TSheetDefinition sheetOfKind(TObjectKind kind, const TPropTable& table)
{
    const B b(table);
    switch (kind) {
    case kindLabel:
        return labelSheet(b);
    case kindButton:
        return buttonSheet(b);
    case kindImageButton:
        return imageButtonSheet(b);
    case kindImage:
        return imageSheet(b);
    case kindMediaPlayer:
        return mediaPlayerSheet(b);
    case kindRichText:
        return richTextSheet(b);
    case kindBrowser:
        return browserSheet(b);
    case kindScrollText:
        return scrollTextSheet(b);
    case kindAvi:
        return aviSheet(b);
    case kindALabel:
        return alabelSheet(b);
    case kindALinkLabel:
        return alinkLabelSheet(b);
    case kindEdit:
        return editSheet(b);
    case kindMemo:
        return memoSheet(b);
    case kindText:
        return textSheet(b);
    case kindRadioButton:
    case kindCheckBox:
        return checkControlSheet(b);
    case kindSlideShow:
        return slideShowSheet(b);
    case kindFlash:
        return flashSheet(b);
    case kindBevel:
        return bevelSheet(b);
    default:
        return {};
    }
}

} // namespace

const TSheetDefinition* objectSheet(TObjectKind kind)
{
    static std::map<TObjectKind, TSheetDefinition> sheets;
    const auto known = sheets.find(kind);
    if (known != sheets.end())
        return &known->second;
    const TKindInfo* info = kindInfo(kind);
    if (!info)
        return nullptr;
    const TClassInfo* classInfo = TClassRegistry::instance().find(QLatin1String(info->className));
    if (!classInfo)
        return nullptr;
    return &sheets.emplace(kind, sheetOfKind(kind, classInfo->table())).first->second;
}
