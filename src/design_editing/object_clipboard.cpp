/*
 * Holds copied widgets through QPointers, which turn null on destruction, so objects() filters out
 * the dead at each read.
 */
#include "object_clipboard.h"

void TObjectClipboard::set(const QList<QWidget*>& objects)
{
    m_objects.clear();
    for (QWidget* object : objects)
        m_objects.append(object);
}

QList<QWidget*> TObjectClipboard::objects() const
{
    QList<QWidget*> alive;
    for (const QPointer<QWidget>& object : m_objects)
        if (object)
            alive.append(object.data());
    return alive;
}
