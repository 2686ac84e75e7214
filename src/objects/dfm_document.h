#pragma once

#include "dfm_value.h"

#include <vector>

// Component text as written or read, before any component is involved.
struct TDfmProperty {
    QString path; // dotted: "Font.Name", "Picture.Data"
    TDfmValue value;
    int line = 0; // where a reader found it
};

struct TDfmObject {
    QString name; // empty for an object written without a name
    QString className;
    std::vector<TDfmProperty> properties;
    std::vector<TDfmObject> children;
    int line = 0;
};
