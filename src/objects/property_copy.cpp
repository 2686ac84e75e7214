#include "property_copy.h"

#include "nested_tables.h"
#include "platform/font.h"
#include "platform/picture.h"

#include <algorithm>

namespace {

// Copies a nested object as a value where walking its properties would not
// do: a font's Size only mirrors its Height and, assigned after it, rounds it
// anew; a picture would be encoded and decoded for nothing.
template <class V> bool copyValue(const TProp& prop, const TPropTable& table, void* from, void* to)
{
    if (prop.nested != &table)
        return false;
    *static_cast<V*>(to) = *static_cast<const V*>(from);
    return true;
}

void copyWhole(const TProp& prop, const void* from, void* to)
{
    if (!prop.nested) {
        prop.assign(to, prop.current(from));
        return;
    }
    // The source is only read; child() hands out the same pointer for both.
    void* innerFrom = prop.child(const_cast<void*>(from));
    void* innerTo = prop.child(to);
    if (copyValue<TFont>(prop, fontTable(), innerFrom, innerTo) ||
        copyValue<TPicture>(prop, pictureTable(), innerFrom, innerTo))
        return;
    for (const TProp& inner : prop.nested->props())
        copyWhole(inner, innerFrom, innerTo);
}

bool marksAny(const TPropTable& table)
{
    return std::any_of(table.props().begin(), table.props().end(),
                       [](const TProp& prop) { return prop.copied; });
}

} // namespace

void copyProperties(const TPropTable& table, const void* from, void* to)
{
    for (const TProp& prop : table.props()) {
        if (!prop.copied)
            continue;
        if (prop.nested && marksAny(*prop.nested))
            // The source is only read; child() hands out the same pointer for both.
            copyProperties(*prop.nested, prop.child(const_cast<void*>(from)), prop.child(to));
        else
            copyWhole(prop, from, to);
    }
}
