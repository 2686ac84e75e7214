#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The objects Copy took, to be cloned by Paste. It refers to the objects
// themselves; one that has been freed since (its page deleted, say) simply
// drops out.
class TObjectClipboard {
public:
    void set(const QList<QWidget*>& objects);
    void clear() { m_objects.clear(); }
    // The objects that still exist, in the order they were copied.
    QList<QWidget*> objects() const;
    bool isEmpty() const { return objects().isEmpty(); }

private:
    QList<QPointer<QWidget>> m_objects;
};
