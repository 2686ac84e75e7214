/*
 * Translates a border style name into window flags and applies them to a widget. borderStyleNamed
 * looks the name up in a fixed table, windowFlags turns the row found into Qt flags, and
 * applyBorderStyle sets these and then fixes or frees the window's size.
 */
#include "border_style.h"

#include <QWidget>

#include <array>

namespace {

struct StyleRow {
    const char* name;
    TBorderStyle style;
};

constexpr std::array<StyleRow, 12> styles{{
    {"None", {TFrameKind::None, false, false}},
    {"Single", {TFrameKind::Single, true, false}},
    {"SingleNoneIcon", {TFrameKind::Single, false, false}},
    {"SingleMinimizeIcon", {TFrameKind::Single, true, true}},
    {"Sizeable", {TFrameKind::Sizeable, true, false}},
    {"SizeableMinimizeIcon", {TFrameKind::Sizeable, true, true}},
    {"SizeableNoneIcon", {TFrameKind::Sizeable, false, false}},
    {"Dialog", {TFrameKind::Dialog, false, false}},
    {"ToolWindow", {TFrameKind::ToolWindow, true, false}},
    {"ToolWindowNoneIcon", {TFrameKind::ToolWindow, false, false}},
    {"SizeToolWin", {TFrameKind::SizeableToolWindow, true, false}},
    {"SizeToolWinNoneIcon", {TFrameKind::SizeableToolWindow, false, false}},
}};

} // namespace

TBorderStyle borderStyleNamed(const QString& name)
{
    // The match is exact and case-sensitive: "single" finds no row and gets the default dialog
    // frame.
    for (const StyleRow& row : styles)
        if (name == QLatin1String(row.name))
            return row.style;
    return {};
}

Qt::WindowFlags TBorderStyle::windowFlags() const
{
    if (frame == TFrameKind::None)
        return Qt::Window | Qt::FramelessWindowHint;
    const bool tool = frame == TFrameKind::ToolWindow || frame == TFrameKind::SizeableToolWindow;
    Qt::WindowFlags flags = tool ? Qt::Tool : Qt::Window;
    if (frame == TFrameKind::Dialog)
        flags = Qt::Dialog;
    // CustomizeWindowHint turns off the default title-bar buttons, so the ones wanted are added
    // below; "SingleNoneIcon" ends up with a title and no button hints.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

void applyBorderStyle(QWidget& window, const QString& name)
{
    const TBorderStyle style = borderStyleNamed(name);
    const QSize size = window.size();
    const bool wasVisible = window.isVisible();
    // setWindowFlags hides a visible window, which is why visibility is read beforehand and the
    // window shown again at the end.
    window.setWindowFlags(style.windowFlags());
    if (style.resizable()) {
        // Lifts the limits an earlier setFixedSize left, which would otherwise keep the window
        // from being resized.
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window.resize(size);
    } else {
        window.setFixedSize(size);
    }
    if (wasVisible)
        window.show();
}
