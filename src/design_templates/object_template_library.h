#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

// The object template library on disk: a folder per group under the
// designer's Option/Objects, and in it one packed file per item, named by
// the item, with the item's picture of the same name in ICONS and the
// pictures the items refer to in Images.

inline constexpr QSize templatePictureSize{64, 48};

// A group name that names one folder right inside the library: not empty,
// no "." or "..", no path separators.
bool isPlainTemplateName(const QString& name);

// Group folders and item files, sorted by name.
QStringList templateGroupNames(const QString& libraryFolder);
QStringList templateItemNames(const QString& groupFolder);

// The item's picture: null unless ICONS/<item> is a bitmap of exactly
// 64 x 48.
QImage templateItemPicture(const QString& groupFolder, const QString& item);

// The kind's label followed by the first number from 001 to 999 that no
// item has; the label alone once all are taken.
QString nextTemplateItemName(const QString& kindLabel, const QStringList& items);

struct TTemplateItemPlace {
    QString groupFolder;
    QString item;
    // Where pictures the object names outside the group are saved (its
    // comment picture): the open project's base folder.
    QString baseFolder;
};

// Stores the object as the item: its block, packed, under the item name
// (the block written under that name, so that the pictures it keeps in the
// group's Images folder are the item's own), and its picture as a bitmap
// in ICONS. Creates the group's Images and ICONS folders. Throws
// TProjectError when something could not be written.
void writeTemplateItem(QWidget& object, const QImage& picture, const TTemplateItemPlace& place);
