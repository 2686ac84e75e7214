#pragma once

#include "dfm_document.h"
#include "object_kinds.h"

#include <optional>
#include <vector>

// What an object of a kind is given when an author drops it on a page, on
// top of what its constructor gives it.
struct TCreationPreset {
    // Set: the object is kept out of the tab chain with this tab order.
    std::optional<int> tabOrder;
    // The object takes the next place in the page's form check (TOrder).
    bool formCheck = false;
    // Properties by their path in the class's table.
    std::vector<TDfmProperty> properties;
};

// The preset of an object kind; an empty one for codes without a kind.
TCreationPreset creationPreset(TObjectKind kind);
