/*
 * Fills one list of storable classes on first use and searches it from the front, so the first
 * match wins. The list is not changed after construction, which keeps the returned pointers valid.
 */
#include "class_registry.h"

const TClassRegistry& TClassRegistry::instance()
{
    static const TClassRegistry registry;
    return registry;
}

TClassRegistry::TClassRegistry()
{
    registerLabelClasses(m_classes);
    registerStreamedClasses(m_classes);
    registerTextEffectClasses(m_classes);
    registerKeyedClasses(m_classes);
}

const TClassInfo* TClassRegistry::find(const QString& className) const
{
    for (const TClassInfo& info : m_classes)
        if (info.className.compare(className, Qt::CaseInsensitive) == 0)
            return &info;
    return nullptr;
}

const TClassInfo* TClassRegistry::of(const QWidget& widget) const
{
    // Looks up the exact class only; base classes are not tried.
    return find(QString::fromLatin1(widget.metaObject()->className()));
}
