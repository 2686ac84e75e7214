/*
 * Finds the name an object goes by and the one page list that its kind belongs in, then appends or
 * removes that name there. Joining and leaving both pick the list through nameListOf, so an object
 * must leave with the kind and name it joined with; the lists hold plain strings that do not lead
 * back to the object.
 */
#include "page_name_lists.h"

#include "objects/class_registry.h"
#include "storage/page_record.h"

QString commentNameOf(const QWidget& object)
{
    const TClassInfo* info = TClassRegistry::instance().of(object);
    const TProp* prop = info ? info->table().find(QStringLiteral("CommentName")) : nullptr;
    // Only read: the table's accessors take any instance.
    return prop ? prop->current(info->target(const_cast<QWidget*>(&object))).text : QString();
}

QStringList* nameListOf(A_CForm& page, TObjectKind kind)
{
    switch (kind) {
    case kindLabel:
    case kindALabel:
    case kindALinkLabel:
    case kindText:
    case kindScrollText:
    case kindMemo:
        return &page.TextViewerNames;
    case kindImage:
        return &page.PictureViewerNames;
    case kindMediaPlayer:
    case kindSlideShow:
        return &page.MediaObjectNames;
    default:
        return nullptr;
    }
}

void joinNameList(A_CForm& page, TObjectKind kind, const QString& commentName)
{
    if (QStringList* names = nameListOf(page, kind))
        names->append(commentName);
}

void leaveNameList(A_CForm& page, TObjectKind kind, const QString& commentName)
{
    QStringList* names = nameListOf(page, kind);
    if (!names)
        return;
    // Joining does not look for duplicates, so two objects may share a name. From A, B, A only
    // index 2 goes, and the other object keeps its entry.
    const qsizetype last = names->lastIndexOf(commentName);
    if (last >= 0)
        names->removeAt(last);
}
