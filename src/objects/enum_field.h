#pragma once

#include "property_catalogue.h"

// Offers a member of an enumeration type E, written by its identifiers (one
// per value, in value order).
template <class T, class E>
void addEnumField(TPropCatalogue<T>& c, const QString& name, E T::*member, QStringList identifiers,
                  TStoreRule<int> store = {})
{
    c.template accessor<int>(
        name, [member](const T& t) { return static_cast<int>(t.*member); },
        [member](T& t, const int& v) { t.*member = static_cast<E>(v); },
        enumCodec(std::move(identifiers)), std::move(store));
}
