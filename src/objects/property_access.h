#pragma once

#include "property_table.h"

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

// A property's value in its own type, beside its component text form, for
// the stores that encode values their own way. Like the rest of an entry it
// acts on an untyped target; TPropCatalogue makes it with the types checked.
class TPropAccess {
public:
    virtual ~TPropAccess() = default;
    // The same access on an object from which toTarget finds the target.
    virtual std::shared_ptr<const TPropAccess>
    through(std::function<void*(void*)> toTarget) const = 0;
    // The target's value, kept without its type, for holds() to compare
    // later objects with.
    virtual std::any keep(const void* target) const = 0;
    // Whether the target holds a value equal to a kept one: comparing in
    // the value's own type, without making its component text form.
    virtual bool holds(const void* target, const std::any& kept) const = 0;
};

template <class V> class TValueAccess final : public TPropAccess {
public:
    TValueAccess(std::function<V(const void*)> get, std::function<void(void*, const V&)> set)
        : m_get(std::move(get))
        , m_set(std::move(set))
    {
    }

    V get(const void* target) const { return m_get(target); }
    void set(void* target, const V& value) const { m_set(target, value); }

    std::any keep(const void* target) const override { return m_get(target); }

    bool holds(const void* target, const std::any& kept) const override
    {
        if constexpr (std::equality_comparable<V>) {
            const V* value = std::any_cast<V>(&kept);
            return value && m_get(target) == *value;
        } else {
            return false;
        }
    }

    std::shared_ptr<const TPropAccess> through(std::function<void*(void*)> toTarget) const override
    {
        return std::make_shared<TValueAccess<V>>(
            [get = m_get, toTarget](const void* p) { return get(toTarget(const_cast<void*>(p))); },
            [set = m_set, toTarget](void* p, const V& value) { set(toTarget(p), value); });
    }

private:
    std::function<V(const void*)> m_get;
    std::function<void(void*, const V&)> m_set;
};

// The value of the property at a dotted path of a class's table, as a V, on
// objects of that class. A path the table lacks, or a property of another
// type, is a programming error, reported at once: std::logic_error.
template <class V> class TPropRef {
public:
    TPropRef(const TPropTable& table, const QString& path)
    {
        const std::optional<TPropPath> found = findPropertyPath(table, path);
        if (!found || !found->prop->access)
            throw std::logic_error("no property at " + path.toStdString());
        m_access = std::dynamic_pointer_cast<const TValueAccess<V>>(
            found->prop->access->through(found->owner));
        if (!m_access)
            throw std::logic_error("the property at " + path.toStdString() + " holds another type");
    }

    V get(const void* object) const { return m_access->get(object); }
    void set(void* object, const V& value) const { m_access->set(object, value); }

private:
    std::shared_ptr<const TValueAccess<V>> m_access;
};
