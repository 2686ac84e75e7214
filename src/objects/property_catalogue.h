#pragma once

#include "property_access.h"
#include "property_codec.h"
#include "property_table.h"

#include <QHash>
#include <QVariant>

#include <algorithm>
#include <stdexcept>
#include <type_traits>

// When a property is written.
template <class V> using TStoreRule = std::function<bool(const V&)>;

template <class V> TStoreRule<V> storedAlways()
{
    return {};
}

template <class V> TStoreRule<V> storedUnless(V declaredDefault)
{
    return [declaredDefault](const V& value) { return !(value == declaredDefault); };
}

inline TStoreRule<QString> storedWhenNotEmpty()
{
    return [](const QString& value) { return !value.isEmpty(); };
}

// The properties a class (or a settings group) offers, by name, from which
// its table is assembled in write order. T is the type the entries act on.
template <class T> class TPropCatalogue {
public:
    template <class V>
    TPropCatalogue& accessor(const QString& name, std::function<V(const T&)> get,
                             std::function<void(T&, const V&)> set, TCodec<V> codec,
                             TStoreRule<V> store = {})
    {
        const auto state = std::make_shared<const TLeafState<V>>(
            TLeafState<V>{std::move(get), std::move(set), std::move(codec), std::move(store)});
        const TLeafState<V>* leaf = state.get();
        TProp prop;
        prop.name = name;
        prop.current = [leaf](const void* p) { return leaf->codec.toDfm(leaf->get(*cast(p))); };
        if (leaf->store)
            prop.isStored = [leaf](const void* p) { return leaf->store(leaf->get(*cast(p))); };
        prop.assign = [leaf](void* p, const TDfmValue& value) {
            leaf->set(*cast(p), leaf->codec.fromDfm(value));
        };
        prop.access = std::make_shared<TValueAccess<V>>(
            [leaf](const void* p) { return leaf->get(*cast(p)); },
            [leaf](void* p, const V& value) { leaf->set(*cast(p), value); });
        prop.state = state;
        m_entries.push_back(std::move(prop));
        return *this;
    }

    // Accepted from files, never written: another property carries the
    // value (a font's Size travels as its Height).
    template <class V>
    TPropCatalogue& takenOnly(const QString& name, std::function<V(const T&)> get,
                              std::function<void(T&, const V&)> set, TCodec<V> codec)
    {
        accessor<V>(name, std::move(get), std::move(set), std::move(codec));
        m_entries.back().neverWritten = true;
        return *this;
    }

    template <class V>
    TPropCatalogue& field(const QString& name, V T::*member, TCodec<V> codec,
                          TStoreRule<V> store = {})
    {
        return accessor<V>(
            name, [member](const T& t) { return t.*member; },
            [member](T& t, const V& v) { t.*member = v; }, std::move(codec), std::move(store));
    }

    // A value the program keeps for the files' sake, in T's TKeptProperties
    // member `kept`, written when it differs from its declared default.
    // `key` names it in the bag when the property sits in a nested group.
    template <class V>
    TPropCatalogue& kept(const QString& name, TCodec<V> codec, V declaredDefault,
                         const QString& key = {})
    {
        const QString bagKey = key.isEmpty() ? name : key;
        return accessor<V>(
            name,
            [bagKey, declaredDefault](const T& t) {
                const QVariant value = t.kept.value(bagKey);
                return value.isValid() ? value.template value<V>() : declaredDefault;
            },
            [bagKey](T& t, const V& v) { t.kept.insert(bagKey, QVariant::fromValue(v)); },
            std::move(codec), storedUnless(declaredDefault));
    }

    // An object held by T (a font, a pen, a picture, a settings group) whose
    // own table writes its properties under "name.".
    template <class N>
    TPropCatalogue& nested(const QString& name, std::function<N&(T&)> get, const TPropTable& table,
                           std::function<bool(const T&)> stored = {})
    {
        const auto state = std::make_shared<const TNestedState<N>>(
            TNestedState<N>{std::move(get), std::move(stored)});
        const TNestedState<N>* held = state.get();
        TProp prop;
        prop.name = name;
        prop.nested = &table;
        prop.child = [held](void* p) -> void* { return &held->get(*cast(p)); };
        // Constraints and Drag hand out the control itself, which has no value.
        if constexpr (std::is_copy_constructible_v<N>)
            prop.access = std::make_shared<TValueAccess<N>>(
                [held](const void* p) { return held->get(*cast(const_cast<void*>(p))); },
                [held](void* p, const N& value) { held->get(*cast(p)) = value; });
        if (held->stored)
            prop.isStored = [held](const void* p) { return held->stored(*cast(p)); };
        prop.state = state;
        m_entries.push_back(std::move(prop));
        return *this;
    }

    template <class N>
    TPropCatalogue& nestedField(const QString& name, N T::*member, const TPropTable& table,
                                std::function<bool(const T&)> stored = {})
    {
        return nested<N>(
            name, [member](T& t) -> N& { return t.*member; }, table, std::move(stored));
    }

    // Offers the entries of a group held in T as if they were T's own.
    template <class G> TPropCatalogue& include(const TPropCatalogue<G>& group, G T::*member)
    {
        for (const TProp& inner : group.entries())
            m_entries.push_back(
                reroute(inner, [member](void* p) -> void* { return &(cast(p)->*member); }));
        return *this;
    }

    // Offers the entries of a catalogue of one of T's bases.
    template <class B> TPropCatalogue& inherit(const TPropCatalogue<B>& base)
    {
        static_assert(std::is_base_of_v<B, T>);
        for (const TProp& inner : base.entries())
            m_entries.push_back(
                reroute(inner, [](void* p) -> void* { return static_cast<B*>(cast(p)); }));
        return *this;
    }

    // Marks the entry added last as naming a file or folder of the disc.
    TPropCatalogue& namesOnDisc(TDiscPath kind)
    {
        m_entries.back().discPath = kind;
        return *this;
    }

    const std::vector<TProp>& entries() const { return m_entries; }

    // The table in the order of a comma-separated name list; where the
    // catalogue offers a name twice, the later entry wins. `copied` names
    // the entries that a copy of the object takes from its original. A name
    // the catalogue or the order lacks is a programming error, reported at
    // once.
    TPropTable build(const QString& order, const QString& copied = {}) const
    {
        QHash<QString, size_t> latest;
        latest.reserve(static_cast<qsizetype>(m_entries.size()));
        for (size_t i = 0; i < m_entries.size(); ++i)
            latest.insert(m_entries[i].name, i);
        QStringList toCopy = namesOf(copied);
        TPropTable table(typeid(T));
        for (const QString& name : namesOf(order)) {
            const auto found = latest.constFind(name);
            if (found == latest.cend())
                throw std::logic_error("property table names an unknown property: " +
                                       name.toStdString());
            TProp prop = m_entries[*found];
            prop.copied = toCopy.removeAll(name) > 0;
            table.add(std::move(prop));
        }
        if (!toCopy.isEmpty())
            throw std::logic_error("property table copies properties it lacks: " +
                                   toCopy.join(QStringLiteral(", ")).toStdString());
        return table;
    }

private:
    // What the functions of a leaf entry call, made once per entry.
    template <class V> struct TLeafState {
        std::function<V(const T&)> get;
        std::function<void(T&, const V&)> set;
        TCodec<V> codec;
        TStoreRule<V> store;
    };

    template <class N> struct TNestedState {
        std::function<N&(T&)> get;
        std::function<bool(const T&)> stored;
    };

    // An entry of a group or base reached from T: the entry as the group
    // has it and the way from T to the group.
    struct TRoute {
        TProp inner;
        std::function<void*(void*)> toInner;
        const void* innerOf(const void* p) const { return toInner(const_cast<void*>(p)); }
    };

    std::vector<TProp> m_entries;

    static QStringList namesOf(const QString& list)
    {
        QStringList names;
        if (!list.isEmpty())
            for (const QString& name : list.split(u','))
                names.append(name.trimmed());
        return names;
    }

    static T* cast(void* p) { return static_cast<T*>(p); }
    static const T* cast(const void* p) { return static_cast<const T*>(p); }

    static TProp reroute(const TProp& inner, std::function<void*(void*)> toInner)
    {
        const auto state = std::make_shared<const TRoute>(TRoute{inner, std::move(toInner)});
        const TRoute* route = state.get();
        TProp prop = inner;
        if (inner.current)
            prop.current = [route](const void* p) {
                return route->inner.current(route->innerOf(p));
            };
        if (inner.isStored)
            prop.isStored = [route](const void* p) {
                return route->inner.isStored(route->innerOf(p));
            };
        if (inner.assign)
            prop.assign = [route](void* p, const TDfmValue& v) {
                route->inner.assign(route->toInner(p), v);
            };
        if (inner.child)
            prop.child = [route](void* p) { return route->inner.child(route->toInner(p)); };
        if (inner.access)
            prop.access = inner.access->through(route->toInner);
        prop.state = state;
        return prop;
    }
};
