#include "object_cloner_copy.h"

#include "nested_tables.h"
#include "platform/font.h"
#include "platform/picture.h"

#include <stdexcept>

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

void copyPath(const TPropTable& table, const void* from, void* to, const QString& path)
{
    const QStringList names = path.split(u'.');
    const TPropTable* current = &table;
    for (qsizetype i = 0;; ++i) {
        const TProp* prop = current->find(names[i]);
        const bool last = i + 1 == names.size();
        if (!prop || (!last && !prop->nested))
            throw std::logic_error("no property to copy at " + path.toStdString());
        if (last) {
            copyWhole(*prop, from, to);
            return;
        }
        from = prop->child(const_cast<void*>(from));
        to = prop->child(to);
        current = prop->nested;
    }
}

} // namespace

void copyProperties(const TPropTable& table, const void* from, void* to, const QStringList& paths)
{
    for (const QString& path : paths)
        copyPath(table, from, to, path);
}
