/*
 * Walks tables of property entries, nested ones included, to list, compare and set an object's
 * values by dotted path. A TFreshValues is made first by flattening a fresh object into one list
 * of steps. Writing then runs through that list beside a target and hands out each leaf that has
 * to be put down. Without fresh values, the storing rules alone select the leaves. Assigning goes
 * the other way, from a path down through the nested tables to one leaf.
 */
#include "property_table.h"

#include "property_access.h"

#include <stdexcept>

namespace {

// A non-empty prefix already ends in its dot: "Font." and "Size" give "Font.Size".
QString pathOf(const QString& prefix, const QString& name)
{
    return prefix.isEmpty() ? name : prefix + name;
}

// Every leaf of an object, or (`storedOnly`) those that the storing rules
// select.
void collect(const TPropTable& table, const void* target, const QString& prefix, bool storedOnly,
             std::vector<TDfmProperty>& out)
{
    for (const TProp& prop : table.props()) {
        // The test comes before the nested branch, so a nested property that fails it drops its
        // whole subtree. A snapshot passes false and so includes neverWritten entries too.
        if (storedOnly && (prop.neverWritten || (prop.isStored && !prop.isStored(target))))
            continue;
        QString path = pathOf(prefix, prop.name);
        if (prop.nested) {
            const void* child = prop.child(const_cast<void*>(target));
            collect(*prop.nested, child, path + u'.', storedOnly, out);
            continue;
        }
        out.push_back({std::move(path), prop.current(target), 0});
    }
}

void flatten(const TPropTable& table, const void* fresh, const QString& prefix,
             std::vector<TPropStep>& steps)
{
    for (const TProp& prop : table.props()) {
        // The place is kept as an index because the recursion below appends to the same vector and
        // may move its elements, which would leave `step` dangling.
        const size_t at = steps.size();
        TPropStep& step = steps.emplace_back();
        step.prop = &prop;
        step.path = pathOf(prefix, prop.name);
        if (prop.nested) {
            flatten(*prop.nested, prop.child(const_cast<void*>(fresh)), steps[at].path + u'.',
                    steps);
            // A nested step at 3 whose table adds four steps leaves the size at 8, so 8 - 3 - 1 =
            // 4; its next sibling is at 3 + 4 + 1 = 8.
            steps[at].nestedSteps = steps.size() - at - 1;
            continue;
        }
        TPropStep& leaf = steps[at];
        // Without an access freshValue stays empty, and written() compares by text instead.
        if (prop.access)
            leaf.freshValue = prop.access->keep(fresh);
        leaf.freshText = prop.current(fresh);
        leaf.storedWhenFresh = !prop.isStored || prop.isStored(fresh);
    }
}

enum class TWritten { No, AsFresh, AsMade };

// Whether writing puts the leaf down, and with what: its fresh value, or
// the one made of it into `made`.
TWritten written(const TPropStep& step, const void* target, std::optional<TDfmValue>& made)
{
    // Take a rule that leaves out 0 and a fresh object that holds 5. A target of 5 goes down as
    // fresh, because the rule selects 5. A target of 0 goes down as made: the rule rejects it, but
    // a reader starting from 5 would otherwise keep the 5.
    const TProp& prop = *step.prop;
    // A rule goes by the value alone: for the fresh value it is decided
    // already, and comparing in the value's own type makes no text.
    if (prop.access && prop.access->holds(target, step.freshValue))
        return step.storedWhenFresh ? TWritten::AsFresh : TWritten::No;
    made = prop.current(target);
    if (!prop.isStored || prop.isStored(target) || !(*made == step.freshText))
        return TWritten::AsMade;
    return TWritten::No;
}

// The steps [begin, end) of `target` that writing puts down.
void visitWritten(const std::vector<TPropStep>& steps, size_t begin, size_t end,
                  const void* target, const TTakeWritten& take)
{
    for (size_t i = begin; i < end; ++i) {
        const TPropStep& step = steps[i];
        const TProp& prop = *step.prop;
        if (prop.neverWritten) {
            // Jumps over the steps of a nested table; for a leaf the count is 0 and the loop
            // simply moves on.
            i += step.nestedSteps;
        } else if (prop.nested) {
            if (!prop.isStored || prop.isStored(target))
                visitWritten(steps, i + 1, i + 1 + step.nestedSteps,
                             prop.child(const_cast<void*>(target)), take);
            i += step.nestedSteps;
        } else {
            // Lives for this step alone, so the pointer handed to `take` is good only during the
            // call; a receiver that keeps the value must copy it.
            std::optional<TDfmValue> made;
            switch (written(step, target, made)) {
            case TWritten::No:
                break;
            case TWritten::AsFresh:
                take(i, nullptr);
                break;
            case TWritten::AsMade:
                take(i, &*made);
                break;
            }
        }
    }
}

} // namespace

// Adding may move the entries already in m_props, so the table has to be complete before anyone
// keeps a pointer from find(), a TPropPath or a TFreshValues made from it.
void TPropTable::add(TProp prop)
{
    const QString folded = prop.name.toCaseFolded();
    // Taken before the push_back below, the size is the position the new entry will get.
    if (!m_byFoldedName.contains(folded))
        m_byFoldedName.insert(folded, m_props.size());
    // An exact name leads to the first entry with the same folded name: with "Tag" at 0, a later
    // "TAG" at 1 is also indexed as 0. The second entry still stays in props() and is walked with
    // the rest.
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
    // For a single name the owner is the object itself, so the way starts as the identity.
    TPropPath found{nullptr, [](void* object) { return object; }};
    const TPropTable* current = &table;
    for (const QString& name : path.split(u'.')) {
        if (!current)
            return std::nullopt; // a leaf with more path behind it
        // Each further name wraps the way so far in one more child() step. For "Font.Size" the
        // owner ends as the step from the object to its font, on which Size acts. The old function
        // is captured by copy, as found.owner is being replaced.
        if (found.prop)
            found.owner = [outer = found.owner, child = found.prop->child](void* object) {
                return child(outer(object));
            };
        found.prop = current->find(name);
        if (!found.prop)
            return std::nullopt;
        current = found.prop->nested;
    }
    // The path may end at a nested property, which assignProperty would refuse.
    return found;
}

// Keeps a pointer to the table, and the steps point at its entries, so the table must outlive this
// object.
TFreshValues::TFreshValues(const TPropTable& table, const void* fresh)
    : m_table(&table)
{
    flatten(table, fresh, {}, m_steps);
}

void forEachWritten(const TFreshValues& fresh, const void* target, const TTakeWritten& take)
{
    visitWritten(fresh.steps(), 0, fresh.steps().size(), target, take);
}

std::vector<TDfmProperty> storedProperties(const TPropTable& table, const void* target,
                                           const TFreshValues* fresh)
{
    std::vector<TDfmProperty> out;
    if (!fresh) {
        collect(table, target, {}, true, out);
        return out;
    }
    // Compared by address: the steps' entries and child functions fit only objects of the table
    // they were made from.
    if (&fresh->table() != &table)
        throw std::logic_error("fresh values of another table");
    forEachWritten(*fresh, target, [&](size_t at, const TDfmValue* value) {
        const TPropStep& step = fresh->steps()[at];
        out.push_back({step.path, value ? *value : step.freshText, 0});
    });
    return out;
}

std::vector<TDfmProperty> propertySnapshot(const TPropTable& table, const void* target)
{
    std::vector<TDfmProperty> out;
    collect(table, target, {}, false, out);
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
    // For "Font.Size" the first round takes "Font" (start 0, dot 4) and steps into the font; the
    // second starts at 5, finds no dot and assigns "Size".
    for (qsizetype start = 0;;) {
        const qsizetype dot = path.indexOf(u'.', start);
        const bool last = dot < 0;
        const qsizetype end = last ? path.size() : dot;
        const TProp* prop = start == 0 && last ? current->find(path)
                                               : current->find(path.sliced(start, end - start));
        // The last name must be a leaf and each earlier one nested, so a bare "Font" fails just as
        // a leaf with more path behind it does.
        if (!prop || (prop->nested != nullptr) == last)
            throw TDfmError(property.line,
                            QStringLiteral("%1 has no property %2").arg(className, property.path));
        if (last) {
            try {
                prop->assign(object, property.value);
            } catch (const TDfmError& error) {
                // The codec's error carries no line of its own, so it is thrown anew with the
                // property's line and its path in front.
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
