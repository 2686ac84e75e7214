/*
 * Draws the icons of the main window's tool bar and of the object palette and examines their
 * pixels. Each must have visible ink, differ from all the others and from the icon for unknown
 * names, and keep its lines on whole device pixels at scales 1 and 2. The icons are gathered from
 * the buttons of a started designer, so the tests see what is really shown, with the tool tip
 * serving as the icon's name.
 */
#include "design_core/tool_icons.h"
#include "design_support/designer_fixture.h"
#include "design_surface/object_palette.h"
#include "designer/command_tool_bar.h"

#include <QImage>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace {

// The icon as drawn for a screen of the given scale, in device pixels.
QImage drawn(const QIcon& icon, qreal scale)
{
    // At scale 2 the 20 by 20 icon comes out as 40 by 40 device pixels. One fixed format lets
    // pictures be compared with each other and byte by byte.
    return icon.pixmap(QSize(20, 20), scale).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// Pixels neither fully covered nor fully clear: lines that fall between
// device pixels smear into them.
double partlyCoveredShare(const QImage& image)
{
    int partly = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            // The comparison counts as 1 or 0. Fully clear (0) and fully covered (255) pixels add
            // nothing.
            partly += alpha > 0 && alpha < 255;
        }
    // A share of the whole picture, not just of its inked part.
    return double(partly) / (image.width() * image.height());
}

// Every hint a tool bar of the main window or the palette shows, with its
// own icon.
std::map<QString, QIcon> shownIcons(const TMainForm& form)
{
    // Keyed by tool tip, so buttons with the same hint count once, and the one visited last
    // supplies the icon. Buttons without a hint are passed over.
    std::map<QString, QIcon> icons;
    for (const QWidget* bar : {static_cast<const QWidget*>(&form.commandToolBar()),
                               static_cast<const QWidget*>(&form.palette())})
        for (const QToolButton* button : bar->findChildren<QToolButton*>())
            if (!button->toolTip().isEmpty())
                icons[button->toolTip()] = button->icon();
    return icons;
}

} // namespace

class ToolIcons : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder.addShippedProject();
        m_form = startDesigner(m_folder);
    }

    // Declared before the form, so it is destroyed after it: the folder outlasts the window that
    // was started on it.
    TDesignerFolder m_folder;
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(ToolIcons, EveryCommandAndPaletteToolShowsADrawingOfItsOwnAtBothScales)
{
    const std::map<QString, QIcon> icons = shownIcons(*m_form);
    QStringList expected = {"New Project", "Open", "Save", "Save and Run", "Add Page",
                            "Delete Page", "Preview Page", "Load From Template...",
                            "BringtoFront", "SendtoBack", "Copy", "Paste", "Clone", "Delete",
                            "Lock", "Select All", "Align", "Size", "Exit"};
    for (const TObjectPalette::TTool& tool : TObjectPalette::tools())
        if (tool.kind != 0)
            expected += QLatin1String(tool.hint);
    QStringList shown;
    for (const auto& [hint, icon] : icons)
        shown += hint;
    // The names taken from the map are sorted already, so only the expected list needs it.
    expected.sort();
    EXPECT_EQ(shown.join(u'|'), expected.join(u'|')); // the tool tips stay what they were

    const QImage unknown = drawn(unknownObjectIcon(), 1);
    std::map<QByteArray, QString> seen;
    for (const auto& [hint, icon] : icons) {
        SCOPED_TRACE(hint.toStdString());
        for (const qreal scale : {1.0, 2.0}) {
            const QImage image = drawn(icon, scale);
            EXPECT_EQ(image.size(), QSize(20, 20) * scale);
            EXPECT_TRUE(hasInk(image));
        }
        const QImage image = drawn(icon, 1);
        EXPECT_NE(image, unknown);
        // The key is a copy of all pixel bytes, 20 * 20 * 4 = 1600 of them, so only identical
        // drawings share a key.
        const QByteArray key(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        // emplace inserts nothing if the key is there already, so the message can name the earlier
        // icon with the same drawing.
        EXPECT_TRUE(seen.emplace(key, hint).second) << "drawn like " << seen[key].toStdString();
    }
}

TEST_F(ToolIcons, LinesFallOnWholePixelsAtBothScales)
{
    // Curves and slants blur a few pixels at their edges; a drawing off the
    // pixel grid blurs every straight edge.
    const std::map<QString, QIcon> icons = shownIcons(*m_form);
    for (const qreal scale : {1.0, 2.0}) {
        double total = 0;
        for (const auto& [hint, icon] : icons) {
            SCOPED_TRACE(hint.toStdString());
            const double share = partlyCoveredShare(drawn(icon, scale));
            // Doubling the scale doubles the length of an edge but makes four times as many
            // pixels, so the allowed share halves: under 100 of 400 pixels at scale 1, under 200
            // of 1600 at scale 2.
            EXPECT_LT(share, 0.25 / scale);
            total += share;
        }
        // The average has a stricter limit than a single icon: one curved drawing may blur more,
        // but not the whole set.
        EXPECT_LT(total / static_cast<double>(icons.size()), 0.1 / scale) << "at scale " << scale;
    }
}

TEST(ToolIconSet, KnowsTheRichTextEditorsCommandsAndMarksWhatItDoesNotKnow)
{
    const QImage unknown = drawn(unknownObjectIcon(), 1);
    for (const char* hint : {"Cut", "Copy", "Paste", "Undo"})
        EXPECT_NE(drawn(toolIcon(QLatin1String(hint)), 1), unknown) << hint;
    // A name without a drawing gives the icon for unknown objects instead of an empty one.
    EXPECT_EQ(drawn(toolIcon(QStringLiteral("Add Hologram")), 1), unknown);
    EXPECT_TRUE(hasInk(drawn(pageIcon(), 2)));
    EXPECT_NE(drawn(pageIcon(), 1), unknown);
}
