/*
 * Checks what the keyed object kinds look like before any block is read. A table of expected
 * defaults is compared through the registry helpers, and further tests look at the widgets
 * themselves: which parts of a media panel show and which text boxes are visible. The last test
 * writes a media player as component text and reads it back, to prove that two settings called
 * Files stay apart.
 */
#include "controls/media_button_bar.h"
#include "objects/component_text.h"
#include "objects/media_player_object.h"
#include "objects/memo_object.h"
#include "objects/rich_text_box_object.h"
#include "objects/slide_show_object.h"
#include "registry_snapshot.h"

#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

TEST(KeyedKinds, FreshObjectsHaveTheirKindsDefaults)
{
    // One row is a class, a setting path and the expected value. The kind of value matters as well
    // as its text: ident() is for truth values, enumerations and named colours, str() for strings
    // and number() for integers. TMSlideShow's ShowMode, for example, is a string although it
    // reads like an enumeration.
    std::vector<TDefaultRow> rows = {
        {"TMMediaPlayer", "Color", ident("clBlack")},
        {"TMMediaPlayer", "BevelOuter", ident("bvLowered")},
        {"TMMediaPlayer", "Font.Color", ident("clRed")},
        {"TMMediaPlayer", "Caption", str("")},
        {"TMMediaPlayer", "Border", ident("True")},
        {"TMMediaPlayer", "DDesign", ident("True")},
        {"TMMediaPlayer", "MPlaying", ident("False")},
        {"TMMediaPlayer", "VisibleM", ident("True")},
        {"TMMediaPlayer", "VisibleL", ident("True")},
        {"TMMediaPlayer", "VisibleTV", ident("False")},
        {"TMMediaPlayer", "Notify", ident("False")},
        {"TMMediaPlayer", "Files", str("")},
        {"TMMediaPlayer", "ClickFiles", str("")},
        {"TMMediaPlayer", "Width", number(180)},
        {"TMMediaPlayer", "Height", number(180)},
        {"TMSlideShow", "Color", ident("clBlack")},
        {"TMSlideShow", "BevelOuter", ident("bvLowered")},
        {"TMSlideShow", "Border", ident("True")},
        {"TMSlideShow", "DDesignSound", ident("True")},
        {"TMSlideShow", "ShowMode", str("Random")},
        {"TMSlideShow", "StyleName", str("001-Expand from right")},
        {"TMSlideShow", "Style", number(0)},
        {"TMSlideShow", "Step", number(4)},
        {"TMSlideShow", "Delay", number(40)},
        {"TMSlideShow", "Interval", number(1000)},
        {"TMSlideShow", "BackColor", ident("clBlack")},
        {"TMSlideShow", "BackImageStyle", ident("bmpTiled")},
        {"TMSlideShow", "VisibleM", ident("True")},
        {"TMSlideShow", "VisibleL", ident("True")},
        {"TMSlideShow", "VisibleP", ident("False")},
        {"TMSlideShow", "ExactTiming", ident("True")},
        {"TMSlideShow", "ImageStyle", str("Normal")},
        {"TMSlideShow", "ClickFiles", str("")},
        {"TMPHtml", "Color", ident("clWhite")},
        {"TMPHtml", "BevelOuter", ident("bvLowered")},
        {"TMPHtml", "Style", str("WebSite")},
        {"TMPHtml", "Width", number(300)},
        {"TMPHtml", "Height", number(150)},
        {"TMHtml", "AutoSize", ident("False")},
        {"TMHtml", "Style", str("WebSite")},
        {"TMPFlash", "BevelOuter", ident("bvNone")},
        {"TMPFlash", "Caption", str("")},
        {"TMPFlash", "Color", ident("clWhite")},
        {"TMPFlash", "Width", number(192)},
        {"TMPFlash", "Height", number(192)},
        {"TMFlash", "Movie", str("")},
        {"TMMemo", "Lines.Strings", TDfmValue::fromList({})},
        {"TMMemo", "TextBack", str("")},
        {"TMRichTextBox", "Lines.Strings", TDfmValue::fromList({})},
    };
    // These four kinds share the click, sound and comment settings, so their rows are generated.
    // "None" is a string here, whereas the truth settings beside it are identifiers.
    for (const char* kind : {"TMMediaPlayer", "TMSlideShow", "TMRichTextBox", "TMMemo"}) {
        rows.push_back({kind, "Sound", ident("False")});
        rows.push_back({kind, "SoundType", str("None")});
        rows.push_back({kind, "SoundUpType", str("None")});
        rows.push_back({kind, "ClickAction", str("None")});
        rows.push_back({kind, "Close", ident("False")});
        rows.push_back({kind, "CommentViewer", str("")});
        rows.push_back({kind, "CursorFile", str("")});
    }
    // CommentName reaches further than the group above: the browser and Flash kinds have it too.
    for (const char* kind : {"TMMediaPlayer", "TMSlideShow", "TMRichTextBox", "TMMemo", "TMPHtml",
                             "TMHtml", "TMPFlash", "TMFlash"})
        rows.push_back({kind, "CommentName", str("")});
    expectFreshValues(rows);
}

TEST(KeyedKinds, MediaPanelsShowTheirPartsAsTheirSwitchesSay)
{
    TMMediaPlayer player;
    // The Caption setting of a fresh player is empty, as the table above expects, so the label's
    // text does not come from that setting.
    EXPECT_EQ(player.captionLabel()->text(), QStringLiteral("MediaPlayer"));
    EXPECT_EQ(player.captionLabel()->pos(), QPoint(2, 2));
    EXPECT_EQ(player.captionLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(player.controlBar()->height(), 22);
    // QRect::bottom() is the last row inside a rectangle, one less than top plus height. Both
    // sides use it, so equality means that the bar ends exactly on the panel's lower inner edge.
    EXPECT_EQ(player.controlBar()->geometry().bottom(), player.contentsRect().bottom());
    // The player itself is not shown, so isVisible() would be false for all its parts. isHidden()
    // reports just whether the part was hidden itself.
    EXPECT_FALSE(player.controlBar()->isHidden());
    EXPECT_TRUE(player.bar()->positionBar()->isHidden());

    player.VisibleTV = true;
    player.VisibleM = false;
    player.VisibleL = false;
    // Loaded() comes after the switches are set, as it would after reading. Each switch is
    // reversed from its default, so a part that ignored its switch would keep its former state:
    // VisibleTV rules the position bar, VisibleM the control bar and VisibleL the caption label.
    player.Loaded();
    EXPECT_FALSE(player.bar()->positionBar()->isHidden());
    EXPECT_TRUE(player.controlBar()->isHidden());
    EXPECT_TRUE(player.captionLabel()->isHidden());

    TMSlideShow show;
    EXPECT_EQ(show.captionLabel()->text(), QStringLiteral("SlideShow"));
    EXPECT_FALSE(show.captionLabel()->isHidden());
}

TEST(KeyedKinds, TextBoxesAreReadOnlyAndAMemoStartsHidden)
{
    QWidget owner;
    auto* memo = new TMMemo(&owner);
    auto* rich = new TMRichTextBox(&owner);
    // Showing the owner also shows children that were not explicitly hidden. It must therefore
    // come after both boxes are created: a memo that is still invisible now has been hidden by its
    // own class, not merely left unshown.
    owner.show();
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(memo->isVisible());
    EXPECT_TRUE(rich->isReadOnly());
    EXPECT_TRUE(rich->isVisible());
}

// The media file and the click action's target are different settings,
// though the click group alone would call its target Files as well.
TEST(KeyedKinds, MediaFileAndClickTargetStaySeparate)
{
    TMMediaPlayer player;
    player.Files = QStringLiteral("\\Media\\intro.avi");
    player.click.Files = QStringLiteral("\\Docs\\readme.txt");
    const QByteArray text = writeComponentText(player);
    // Both paths are compared with their line ends and indentation, so "  Files = " can't be
    // matched by the tail of the ClickFiles line.
    EXPECT_TRUE(text.contains("  Files = '\\Media\\intro.avi'\r\n"));
    EXPECT_TRUE(text.contains("  ClickFiles = '\\Docs\\readme.txt'\r\n"));

    const std::unique_ptr<QWidget> back = readComponentText(text);
    const auto& read = dynamic_cast<TMMediaPlayer&>(*back);
    // The two targets differ, so a reader that sent both names to one setting would fail at least
    // one of these checks.
    EXPECT_EQ(read.Files, player.Files);
    EXPECT_EQ(read.click.Files, player.click.Files);
}

} // namespace
