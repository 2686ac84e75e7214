#include "object_cloner.h"

#include "class_registry.h"
#include "controls/my_pflash.h"
#include "object_factory.h"
#include "object_kinds.h"
#include "property_copy.h"

#include <QWidget>

#include <memory>

QWidget* copyObject(QPoint position, const QWidget* source, QWidget& target, int kind)
{
    if (!source || !kindInfo(kind) || kindOf(*source) != kind)
        return nullptr;
    const TClassInfo* info = TClassRegistry::instance().of(*source);
    if (!info)
        return nullptr;
    std::unique_ptr<QWidget> copy(info->create());
    // The source is only read; the class's target() takes any instance.
    copyProperties(info->table(), info->target(const_cast<QWidget*>(source)),
                   info->target(copy.get()));
    // A Flash placeholder shows the name of its movie.
    if (auto* flash = qobject_cast<TMyPFlash*>(copy.get()))
        flash->setCaption(flash->Movie);
    copy->move(position);
    copy->resize(source->size());
    copy->setParent(&target);
    info->loaded(copy.get());
    // Shown whatever its constructor did: a Memo starts hidden.
    copy->show();
    return copy.release();
}

QWidget* cloneObject(const TObjectFactory& factory, QPoint position, const QWidget* source,
                     QWidget& target, int kind)
{
    QWidget* copy = copyObject(position, source, target, kind);
    if (copy)
        factory.nameObject(*copy, target);
    return copy;
}
