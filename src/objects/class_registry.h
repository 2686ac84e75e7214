#pragma once

#include "property_table.h"

#include <QWidget>

#include <functional>
#include <vector>

// What the reader and writer need to know of a class stored by name.
struct TClassInfo {
    QString className;
    // Built on first use, so that a run that never meets a class never pays
    // for its table.
    const TPropTable& (*tableOf)() = nullptr;
    std::function<QWidget*()> create;      // a new instance, not parented
    std::function<void*(QWidget*)> target; // the object the table acts on
    std::function<void(QWidget*)> loaded;  // brings the widget in line after reading

    const TPropTable& table() const { return tableOf(); }
};

// Describes the object class Obj whose properties live in its component
// class Component (Obj adds nothing of its own).
template <class Obj, class Component>
TClassInfo describeClass(const QString& className, const TPropTable& (*tableOf)())
{
    static_assert(std::is_base_of_v<Component, Obj> && std::is_base_of_v<QWidget, Obj>);
    return {className, tableOf, [] { return static_cast<QWidget*>(new Obj); },
            [](QWidget* w) -> void* { return static_cast<Component*>(static_cast<Obj*>(w)); },
            [](QWidget* w) { static_cast<Obj*>(w)->Loaded(); }};
}

// The classes that component text may name.
class TClassRegistry {
public:
    static const TClassRegistry& instance();

    // Class names are compared without regard to letter case.
    const TClassInfo* find(const QString& className) const;
    // The entry of the widget's own class; null for a class not stored by name.
    const TClassInfo* of(const QWidget& widget) const;
    const std::vector<TClassInfo>& classes() const { return m_classes; }

private:
    TClassRegistry();
    std::vector<TClassInfo> m_classes;
};

// Each family of classes adds its entries.
void registerLabelClasses(std::vector<TClassInfo>& classes);
void registerStreamedClasses(std::vector<TClassInfo>& classes);
void registerTextEffectClasses(std::vector<TClassInfo>& classes);
void registerKeyedClasses(std::vector<TClassInfo>& classes);
