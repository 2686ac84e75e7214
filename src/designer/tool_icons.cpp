/*
 * Makes the tool bar icons at run time. A hint is looked up in a fixed table, which gives a
 * standard style icon or a few letters; the letters are painted in white on a rounded tile, once
 * per scale, and gathered in a QIcon. A hint missing from its table still gets an icon, made of
 * its first two characters. Painting needs a running QApplication for the font and the style.
 */
#include "tool_icons.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <map>

namespace {

constexpr int glyphSize = 22;

QPixmap glyphPixmap(const QString& letters, const QColor& tile, qreal scale)
{
    // At scale 2 this is 44 by 44 real pixels, yet with the ratio set the painter still works in
    // 22 by 22 units, so the drawing code below serves both scales. The ratio has to be set before
    // the painter starts.
    QPixmap pixmap(QSize(glyphSize, glyphSize) * scale);
    pixmap.setDevicePixelRatio(scale);
    // A new pixmap has undefined content; without this the corners around the tile could show
    // rubbish.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(tile.darker(160));
    painter.setBrush(tile);
    // The edges lie at 1.5 and 20.5, so the one unit wide pen, centred on them, covers 1 to 2 and
    // 20 to 21: whole pixels, and a sharp outline.
    painter.drawRoundedRect(QRectF(1.5, 1.5, glyphSize - 3, glyphSize - 3), 4, 4);
    QFont font = QApplication::font();
    font.setBold(true);
    // Three letters such as "Del" need the smaller size to fit the tile; two get 10.
    font.setPixelSize(letters.size() > 2 ? 8 : 10);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, glyphSize, glyphSize), Qt::AlignCenter, letters);
    return pixmap;
}

struct Glyph {
    // Points at a string literal, which lives as long as the program, so the static tables can
    // keep it.
    const char* letters;
    QColor tile;
};

// Used for command hints that neither table knows.
const QColor fileTile(40, 90, 170);
const QColor pageTile(30, 130, 90);
const QColor editTile(150, 90, 30);
const QColor objectTile(90, 70, 160);

} // namespace

QIcon glyphIcon(const QString& letters, const QColor& tile)
{
    QIcon icon;
    icon.addPixmap(glyphPixmap(letters, tile, 1));
    icon.addPixmap(glyphPixmap(letters, tile, 2));
    return icon;
}

QIcon commandIcon(const QString& hint)
{
    // Both tables are built on the first call and kept. Keys have to equal the hint exactly, case
    // and dots included: "Load From Template" without its dots would miss and become "Lo".
    static const std::map<QString, QStyle::StandardPixmap> standard = {
        {QStringLiteral("New Project"), QStyle::SP_FileIcon},
        {QStringLiteral("Open"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("Save"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("Save and Run"), QStyle::SP_MediaPlay},
        {QStringLiteral("Exit"), QStyle::SP_DialogCloseButton},
    };
    static const std::map<QString, Glyph> glyphs = {
        {QStringLiteral("Add Page"), {"+P", pageTile}},
        {QStringLiteral("Delete Page"), {"-P", pageTile}},
        {QStringLiteral("Preview Page"), {"Pv", pageTile}},
        {QStringLiteral("Load From Template..."), {"Tp", pageTile}},
        {QStringLiteral("BringtoFront"), {"Fr", editTile}},
        {QStringLiteral("SendtoBack"), {"Bk", editTile}},
        {QStringLiteral("Copy"), {"Cp", editTile}},
        {QStringLiteral("Paste"), {"Ps", editTile}},
        {QStringLiteral("Clone"), {"Cl", editTile}},
        {QStringLiteral("Delete"), {"Del", editTile}},
        {QStringLiteral("Lock"), {"Lk", editTile}},
        {QStringLiteral("Select All"), {"All", editTile}},
        {QStringLiteral("Align"), {"Al", editTile}},
        {QStringLiteral("Size"), {"Sz", editTile}},
    };
    // Asked of the style at each call, so a new icon follows the application's current style.
    if (const auto found = standard.find(hint); found != standard.end())
        return QApplication::style()->standardIcon(found->second);
    if (const auto found = glyphs.find(hint); found != glyphs.end())
        return glyphIcon(QLatin1String(found->second.letters), found->second.tile);
    return glyphIcon(hint.left(2), fileTile);
}

QIcon paletteIcon(const QString& hint)
{
    static const std::map<QString, const char*> letters = {
        {QStringLiteral("Add Label"), "Lb"},       {QStringLiteral("Add Button"), "Bt"},
        {QStringLiteral("Add ImageButton"), "IB"}, {QStringLiteral("Add Image"), "Im"},
        {QStringLiteral("Add Bevel"), "Bv"},       {QStringLiteral("Add ALabel"), "AL"},
        {QStringLiteral("Add ALinkLabel"), "Lk"},  {QStringLiteral("Add Text"), "Tx"},
        {QStringLiteral("Add ScrollText"), "ST"},  {QStringLiteral("Add Memo"), "Me"},
        {QStringLiteral("Add RichText"), "RT"},    {QStringLiteral("Add Flash"), "Fl"},
        {QStringLiteral("Add Browser"), "Br"},     {QStringLiteral("Add AVI"), "Av"},
        {QStringLiteral("Add MediaPlayer"), "MP"}, {QStringLiteral("Add Slide Show"), "SS"},
        {QStringLiteral("Add Edit"), "Ed"},        {QStringLiteral("Add RadioButton"), "Rb"},
        {QStringLiteral("Add CheckBox"), "Cb"},
    };
    const auto found = letters.find(hint);
    // A new "Add ..." tool needs an entry above; otherwise its letters are "Ad", the same as for
    // any other tool left out.
    return glyphIcon(found != letters.end() ? QLatin1String(found->second) : hint.left(2),
                     objectTile);
}

QIcon pageIcon()
{
    return glyphIcon(QStringLiteral("Pg"), pageTile);
}
