/*
 * Turns a hint into an icon in three steps: the table gives the name of an SVG resource,
 * drawnPixmap() renders it at one scale, and drawnIcon() gathers the scales into one QIcon. The
 * rendered pixmaps are shared through the application's QPixmapCache, so asking for the same icon
 * again usually costs no drawing. Since QPixmap is used, the functions belong on the GUI thread.
 */
#include "tool_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <map>

namespace {

// The grid the icons are drawn on: at this size and at twice it every line
// falls on whole device pixels.
constexpr int iconSize = 20;

// Every icon of the set, by the hint of the command or tool that shows it.
const std::map<QString, QString>& iconFiles()
{
    // Built at the first call and kept. The keys must equal the hints letter for letter, case and
    // dots included: "Load From Template..." is found, "Load from Template" is not. A hint that is
    // changed elsewhere needs its key changed here, or its tool shows the unknown object's icon.
    static const std::map<QString, QString> table = {
        {QStringLiteral("New Project"), QStringLiteral("new_project")},
        {QStringLiteral("Open"), QStringLiteral("open")},
        {QStringLiteral("Save"), QStringLiteral("save")},
        {QStringLiteral("Save and Run"), QStringLiteral("save_run")},
        {QStringLiteral("Add Page"), QStringLiteral("add_page")},
        {QStringLiteral("Delete Page"), QStringLiteral("delete_page")},
        {QStringLiteral("Preview Page"), QStringLiteral("preview_page")},
        {QStringLiteral("Load From Template..."), QStringLiteral("load_template")},
        {QStringLiteral("BringtoFront"), QStringLiteral("bring_front")},
        {QStringLiteral("SendtoBack"), QStringLiteral("send_back")},
        {QStringLiteral("Cut"), QStringLiteral("cut")},
        {QStringLiteral("Copy"), QStringLiteral("copy")},
        {QStringLiteral("Paste"), QStringLiteral("paste")},
        {QStringLiteral("Undo"), QStringLiteral("undo")},
        {QStringLiteral("Clone"), QStringLiteral("clone")},
        {QStringLiteral("Delete"), QStringLiteral("delete")},
        {QStringLiteral("Lock"), QStringLiteral("lock")},
        {QStringLiteral("Select All"), QStringLiteral("select_all")},
        {QStringLiteral("Align"), QStringLiteral("align")},
        {QStringLiteral("Size"), QStringLiteral("size")},
        {QStringLiteral("Exit"), QStringLiteral("exit")},
        {QStringLiteral("Add Label"), QStringLiteral("label")},
        {QStringLiteral("Add Button"), QStringLiteral("button")},
        {QStringLiteral("Add ImageButton"), QStringLiteral("image_button")},
        {QStringLiteral("Add Image"), QStringLiteral("image")},
        {QStringLiteral("Add Bevel"), QStringLiteral("bevel")},
        {QStringLiteral("Add ALabel"), QStringLiteral("alabel")},
        {QStringLiteral("Add ALinkLabel"), QStringLiteral("alink_label")},
        {QStringLiteral("Add Text"), QStringLiteral("text")},
        {QStringLiteral("Add ScrollText"), QStringLiteral("scroll_text")},
        {QStringLiteral("Add Memo"), QStringLiteral("memo")},
        {QStringLiteral("Add RichText"), QStringLiteral("rich_text")},
        {QStringLiteral("Add Flash"), QStringLiteral("flash")},
        {QStringLiteral("Add Browser"), QStringLiteral("browser")},
        {QStringLiteral("Add AVI"), QStringLiteral("avi")},
        {QStringLiteral("Add MediaPlayer"), QStringLiteral("media_player")},
        {QStringLiteral("Add Slide Show"), QStringLiteral("slide_show")},
        {QStringLiteral("Add Edit"), QStringLiteral("edit")},
        {QStringLiteral("Add RadioButton"), QStringLiteral("radio_button")},
        {QStringLiteral("Add CheckBox"), QStringLiteral("check_box")},
    };
    return table;
}

const QString pageIconFile = QStringLiteral("page");
const QString unknownIconFile = QStringLiteral("unknown_object");

QPixmap drawnPixmap(const QString& file, int scale)
{
    // File and scale are both part of the key, as in "copy@1" and "copy@2"; without the scale the
    // second size would get the pixmap of the first.
    const QString key = QStringLiteral("quillmere-tool-%1@%2").arg(file).arg(scale);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // Real pixels: 20 by 20 at scale 1, 40 by 40 at scale 2.
    pixmap = QPixmap(QSize(iconSize, iconSize) * scale);
    // A new pixmap's contents are undefined, so it is cleared before the drawing goes over it.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(file));
    QPainter painter(&pixmap);
    // Without a target rectangle the drawing fills the whole pixmap, whatever its scale.
    renderer.render(&painter);
    painter.end();
    // Set only after painting, so that the painter worked in real pixels. From here on the
    // 40-pixel pixmap counts as 20 units wide at double density.
    pixmap.setDevicePixelRatio(scale);
    // The cache may drop entries when it is full; the pixmap is then simply drawn again at the
    // next call.
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon drawnIcon(const QString& file)
{
    QIcon icon;
    // QIcon picks the pixmap that suits the screen's density from the ones added here.
    for (const int scale : {1, 2})
        icon.addPixmap(drawnPixmap(file, scale));
    return icon;
}

} // namespace

QIcon toolIcon(const QString& hint)
{
    const auto found = iconFiles().find(hint);
    return drawnIcon(found != iconFiles().end() ? found->second : unknownIconFile);
}

QIcon pageIcon()
{
    return drawnIcon(pageIconFile);
}

QIcon unknownObjectIcon()
{
    return drawnIcon(unknownIconFile);
}
