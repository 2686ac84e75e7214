#pragma once

#include "dfm_value.h"
#include "platform/colour.h"

#include <functional>

// Converts a property's value to and from its component text form. fromDfm
// throws TDfmError (line 0: the caller knows the line) when the value does
// not fit the property.
template <class V> struct TCodec {
    std::function<TDfmValue(const V&)> toDfm;
    std::function<V(const TDfmValue&)> fromDfm;
};

TCodec<int> integerCodec();
TCodec<bool> booleanCodec();
TCodec<QString> stringCodec();
// A reference to another component by name, or any other bare name.
TCodec<QString> identifierCodec();
TCodec<TColor> colourCodec();
// An enumeration written by its identifiers, the value being the position.
TCodec<int> enumCodec(QStringList identifiers);
// A set of an enumeration's identifiers, the value a bit mask by position.
TCodec<int> setCodec(QStringList identifiers);
TCodec<int> cursorCodec();
TCodec<int> charsetCodec();
TCodec<QByteArray> binaryCodec();
TCodec<QStringList> stringListCodec();
