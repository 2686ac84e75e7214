#pragma once

#include <QStringList>

// The fixed lists that choice cells offer, shared by every sheet. The lists
// that belong to the open page or project (viewers, media objects, sub
// pages) come from the sheet context instead.
enum class TPickList {
    None,
    Truth,
    Alignment,
    Layout,
    Sound,
    ImageDisplay,
    BackgroundMode,
    TextureMode,
    Quality,
    GradualStyle,
    EditBorderStyle,
    CharCase,
    ScrollBars,
    ButtonType,
    ImageButtonLayout,
    ImageButtonStyle,
    BrowserStyle,
    SlideShowMode,
    SlideShowImageStyle,
    SlideShowTransition,
    BevelShape,
    BevelStyle,
    FillStyle,
    FormShape,
    PageBorderStyle,
    BackImageStyle,
    PageGradualStyle,
    Action,
    // Lists of the current page or project.
    TextViewers,
    PictureViewers,
    MediaObjects,
    SubPages,
};

// The entries of a fixed list, in the order offered; empty for the lists
// of the page or project.
const QStringList& pickListTexts(TPickList list);
