/*
 * Gives the memo control its own Qt meta-object and declares its table.
 */
#pragma once

#include "controls/my_memo.h"
#include "property_table.h"

class TMMemo : public TMyMemo {
    Q_OBJECT
public:
    using TMyMemo::TMyMemo;
};

const TPropTable& memoTable();
