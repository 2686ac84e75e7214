#pragma once

#include "keyed_block_table.h"

class TMyMemo;

// The keyed block of a memo ("TMMemo").
QString writeMemoBlock(TMyMemo& memo, const TBlockWriteSettings& settings);
// A new memo, not parented (and hidden, as memos start).
std::unique_ptr<QWidget> readMemoBlock(const TObjectBlock& block, const TKeyedReadRequest& request);
