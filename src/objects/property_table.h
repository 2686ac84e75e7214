#pragma once

#include "dfm_document.h"

#include <functional>
#include <vector>

class TPropTable;

// One published property. A leaf converts its value to and from component
// text; a nested property (Font, Pen, Picture, ...) hands over to the table
// of the object it holds. Targets are untyped here: TPropCatalogue builds
// the entries with their types checked and casts in one place.
struct TProp {
    QString name;
    std::function<TDfmValue(const void*)> current;
    std::function<bool(const void*)> isStored;
    std::function<void(void*, const TDfmValue&)> assign;
    const TPropTable* nested = nullptr;
    std::function<void*(void*)> child;
};

// The published properties of one class in their write order.
class TPropTable {
public:
    void add(TProp prop) { m_props.push_back(std::move(prop)); }
    const std::vector<TProp>& props() const { return m_props; }
    // Property names are compared without regard to letter case.
    const TProp* find(const QString& name) const;

private:
    std::vector<TProp> m_props;
};

// The properties that the storing rules select, in write order, with dotted
// paths for nested objects.
std::vector<TDfmProperty> storedProperties(const TPropTable& table, const void* target);

// Every leaf property with its current value, stored or not: two objects
// with equal snapshots are equal for every purpose of the files.
std::vector<TDfmProperty> propertySnapshot(const TPropTable& table, const void* target);

// Sets the property at a dotted path. Throws TDfmError on the property's
// line when the class has no such property or the value does not fit.
void assignProperty(const TPropTable& table, void* target, const TDfmProperty& property,
                    const QString& className);
