/*
 * Gives the edit control its own meta-object class and a property table.
 */
#pragma once

#include "controls/my_edit.h"
#include "property_table.h"

class TMEdit : public TMyEdit {
    Q_OBJECT
public:
    using TMyEdit::TMyEdit;
};

const TPropTable& editTable();
