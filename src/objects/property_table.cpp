#include "property_table.h"

namespace {

struct TCollectRule {
    bool storedOnly = false;
    const TFreshValues* fresh = nullptr;
};

// The leaves below a table, as a snapshot counts them.
size_t leafCount(const TPropTable& table)
{
    size_t count = 0;
    for (const TProp& prop : table.props())
        count += prop.nested ? leafCount(*prop.nested) : 1;
    return count;
}

QString pathOf(const QString& prefix, const QString& name)
{
    return prefix.isEmpty() ? name : prefix + name;
}

// Whether writing puts the property down: its storing rule says so, or (a
// leaf) its value is not what a fresh object of the class holds, the leaf
// at that place of its snapshot. A leaf's value taken for that comparison
// is handed back, so that it is taken once.
bool isWritten(const TProp& prop, const void* target, size_t leaf, const TFreshValues* fresh,
               std::optional<TDfmValue>& value)
{
    if (prop.neverWritten)
        return false;
    if (!prop.isStored || prop.isStored(target))
        return true;
    if (!fresh || prop.nested || leaf >= fresh->size())
        return false;
    value = prop.current(target);
    return !((*fresh)[leaf] == *value);
}

// `leaf` counts the leaves passed in snapshot order, written or not: the
// place of a leaf's fresh value.
void collect(const TPropTable& table, const void* target, const QString& prefix, TCollectRule rule,
             size_t& leaf, std::vector<TDfmProperty>& out)
{
    for (const TProp& prop : table.props()) {
        std::optional<TDfmValue> value;
        if (rule.storedOnly && !isWritten(prop, target, leaf, rule.fresh, value)) {
            leaf += prop.nested ? leafCount(*prop.nested) : 1;
            continue;
        }
        QString path = pathOf(prefix, prop.name);
        if (prop.nested) {
            const void* child = prop.child(const_cast<void*>(target));
            collect(*prop.nested, child, path + u'.', rule, leaf, out);
            continue;
        }
        ++leaf;
        out.push_back({std::move(path), value ? std::move(*value) : prop.current(target), 0});
    }
}

} // namespace

void TPropTable::add(TProp prop)
{
    const QString folded = prop.name.toCaseFolded();
    if (!m_byFoldedName.contains(folded))
        m_byFoldedName.insert(folded, m_props.size());
    if (!m_byName.contains(prop.name))
        m_byName.insert(prop.name, m_byFoldedName.value(folded));
    m_props.push_back(std::move(prop));
}

const TProp* TPropTable::find(const QString& name) const
{
    auto found = m_byName.constFind(name);
    if (found == m_byName.cend()) {
        found = m_byFoldedName.constFind(name.toCaseFolded());
        if (found == m_byFoldedName.cend())
            return nullptr;
    }
    return &m_props[*found];
}

std::optional<TPropPath> findPropertyPath(const TPropTable& table, const QString& path)
{
    TPropPath found{nullptr, [](void* object) { return object; }};
    const TPropTable* current = &table;
    for (const QString& name : path.split(u'.')) {
        if (!current)
            return std::nullopt; // a leaf with more path behind it
        if (found.prop)
            found.owner = [outer = found.owner, child = found.prop->child](void* object) {
                return child(outer(object));
            };
        found.prop = current->find(name);
        if (!found.prop)
            return std::nullopt;
        current = found.prop->nested;
    }
    return found;
}

std::vector<TDfmProperty> storedProperties(const TPropTable& table, const void* target,
                                           const TFreshValues* fresh)
{
    std::vector<TDfmProperty> out;
    size_t leaf = 0;
    collect(table, target, {}, {true, fresh}, leaf, out);
    return out;
}

std::vector<TDfmProperty> propertySnapshot(const TPropTable& table, const void* target)
{
    std::vector<TDfmProperty> out;
    size_t leaf = 0;
    collect(table, target, {}, {}, leaf, out);
    return out;
}

void assignProperty(const TPropTable& table, void* target, const TDfmProperty& property,
                    const QString& className)
{
    // Most paths name a property of the object itself: taken whole, with no
    // list of names made for them.
    const QString& path = property.path;
    const TPropTable* current = &table;
    void* object = target;
    for (qsizetype start = 0;;) {
        const qsizetype dot = path.indexOf(u'.', start);
        const bool last = dot < 0;
        const qsizetype end = last ? path.size() : dot;
        const TProp* prop = start == 0 && last ? current->find(path)
                                               : current->find(path.sliced(start, end - start));
        if (!prop || (prop->nested != nullptr) == last)
            throw TDfmError(property.line,
                            QStringLiteral("%1 has no property %2").arg(className, property.path));
        if (last) {
            try {
                prop->assign(object, property.value);
            } catch (const TDfmError& error) {
                throw TDfmError(property.line,
                                QStringLiteral("%1: %2").arg(property.path, error.message()));
            }
            return;
        }
        object = prop->child(object);
        current = prop->nested;
        start = dot + 1;
    }
}
