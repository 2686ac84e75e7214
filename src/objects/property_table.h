#pragma once

#include "dfm_document.h"

#include <QHash>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

class TPropAccess;
class TPropTable;

// What a string property names on the disc, for the checks that look
// whether a disc holds every file its pages name.
enum class TDiscPath { None, File, Folder };

// One published property. A leaf converts its value to and from component
// text; a nested property (Font, Pen, Picture, ...) hands over to the table
// of the object it holds. Targets are untyped here: TPropCatalogue builds
// the entries with their types checked and casts in one place.
struct TProp {
    QString name;
    std::function<TDfmValue(const void*)> current;
    // A leaf's rule goes by its value alone (TStoreRule).
    std::function<bool(const void*)> isStored;
    // Read from files but never written: another property carries it.
    bool neverWritten = false;
    std::function<void(void*, const TDfmValue&)> assign;
    const TPropTable* nested = nullptr;
    std::function<void*(void*)> child;
    // The value in its own type (a nested object's too), for stores that
    // encode it their own way; see property_access.h.
    std::shared_ptr<const TPropAccess> access;
    // Whether a copy of the object takes this property from its original. A
    // nested object is copied whole unless its own table marks what is.
    bool copied = false;
    TDiscPath discPath = TDiscPath::None;
    // What the functions above act through, shared by every copy of the
    // entry: they hold a plain pointer to it, so that copying an entry
    // (into a table, into a class that includes a group) allocates nothing.
    // An entry's functions, and the accesses made from it, serve as long as
    // its table lives.
    std::shared_ptr<const void> state;
};

// The published properties of one class in their write order.
class TPropTable {
public:
    // `target` is the class of the objects the entries act on.
    explicit TPropTable(const std::type_info& target)
        : m_target(&target)
    {
    }

    bool actsOn(const std::type_info& type) const { return *m_target == type; }
    void add(TProp prop);
    const std::vector<TProp>& props() const { return m_props; }
    // Property names are compared without regard to letter case; of two
    // names that differ only so, the first added is found.
    const TProp* find(const QString& name) const;

private:
    const std::type_info* m_target;
    std::vector<TProp> m_props;
    // Indexes into m_props: by the name as written (the common case, no
    // folding), and by the case-folded name.
    QHash<QString, size_t> m_byName;
    QHash<QString, size_t> m_byFoldedName;
};

// A property found by its dotted path, with the way from an object of the
// table's class to the object the property acts on.
struct TPropPath {
    const TProp* prop = nullptr;
    std::function<void*(void*)> owner;
};

// Nullopt when the table has no property at the path.
std::optional<TPropPath> findPropertyPath(const TPropTable& table, const QString& path);

// A property of a table or of a table nested below it, in snapshot order,
// with what a freshly made object of the outermost table's class holds.
struct TPropStep {
    const TProp* prop = nullptr;
    QString path;           // dotted, from the outermost table
    size_t nestedSteps = 0; // a nested property: the steps of its table's properties, next
    // A leaf's value in its own type and as component text, and whether
    // its storing rule selects that value.
    std::any freshValue;
    TDfmValue freshText;
    bool storedWhenFresh = false;
};

// What a freshly made object of a class holds, which every object written
// is compared with (a reader starts from a fresh object); made once per
// class.
class TFreshValues {
public:
    TFreshValues(const TPropTable& table, const void* fresh);

    const TPropTable& table() const { return *m_table; }
    const std::vector<TPropStep>& steps() const { return m_steps; }

private:
    const TPropTable* m_table;
    std::vector<TPropStep> m_steps;
};

// Hands each leaf that writing an object puts down (see storedProperties)
// to `take`, in write order: the place of its step and its value, null for
// the step's fresh one.
using TTakeWritten = std::function<void(size_t step, const TDfmValue* value)>;
void forEachWritten(const TFreshValues& fresh, const void* target, const TTakeWritten& take);

// The properties that the storing rules select, in write order, with dotted
// paths for nested objects. Given the values a freshly made object of the
// class holds, a leaf that the rules leave out is written all the same when
// its value differs from the fresh one: a reader starts from a fresh object,
// so leaving it out would lose the value (a class whose constructor departs
// from a declared default).
std::vector<TDfmProperty> storedProperties(const TPropTable& table, const void* target,
                                           const TFreshValues* fresh = nullptr);

// Every leaf property with its current value, stored or not: two objects
// with equal snapshots are equal for every purpose of the files.
std::vector<TDfmProperty> propertySnapshot(const TPropTable& table, const void* target);

// Sets the property at a dotted path. Throws TDfmError on the property's
// line when the class has no such property or the value does not fit.
void assignProperty(const TPropTable& table, void* target, const TDfmProperty& property,
                    const QString& className);
