#pragma once

#include "storage/page_kind.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// One stored page template: its group, its item name and its file.
struct TPageTemplateEntry {
    QString group;
    QString item;
    QString path;

    bool operator==(const TPageTemplateEntry&) const = default;
};

// The page templates under the designer folder: one group folder per page
// kind, one file per template named by its item, and beside them an ICONS
// folder with each template's picture under the same name. The folders are
// the installation's; nothing here creates them.
class TPageTemplateLibrary {
public:
    static constexpr int pictureSide = 128;

    explicit TPageTemplateLibrary(QString designerFolder);

    // The six groups in the order the dialog shows them.
    static const QStringList& groups();
    // The group a kind of page takes its templates from; sub pages (and any
    // other page) take the main page's.
    static QString groupOfKind(TPageKind kind);
    // "001" to "999", the first that no entry has; empty after "999".
    static QString nextFreeItemName(const QList<TPageTemplateEntry>& entries);

    QString groupFolder(const QString& group) const;
    QString iconsFolder(const QString& group) const;
    // The group's templates, by item name; none when the folder is missing.
    QList<TPageTemplateEntry> entries(const QString& group) const;
    // The entry of an item whose name is acceptable; false otherwise.
    bool entryOf(const QString& group, const QString& item, TPageTemplateEntry& entry) const;
    QString pictureFile(const TPageTemplateEntry& entry) const;
    // The template's picture when it is a bitmap of exactly 128 x 128.
    QImage picture(const TPageTemplateEntry& entry) const;

    // Deletes the template's file and picture; false when a file that was
    // there could not be deleted.
    bool remove(const TPageTemplateEntry& entry) const;
    // Moves the file and picture to the new name; the renamed entry.
    TPageTemplateEntry rename(const TPageTemplateEntry& entry, const QString& newItem) const;

private:
    QString m_designerFolder;
};
