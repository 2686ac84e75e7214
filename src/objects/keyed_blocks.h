#pragma once

#include "keyed_block_table.h"
#include "object_kinds.h"

// The seven kinds stored as keyed blocks, by kind for writing and by class
// name for reading.

bool isKeyedKind(TObjectKind kind);

// The keyed block of a control of a keyed kind.
QString writeKeyedBlock(QWidget& control, TObjectKind kind, const TBlockWriteSettings& settings);

// Reads a block into a new control, not parented.
using TKeyedReader = std::unique_ptr<QWidget> (*)(const TObjectBlock& block,
                                                  const TKeyedReadRequest& request);

// The reader of a keyed class name; null for any other class.
TKeyedReader keyedReaderOf(const QString& className, Qt::CaseSensitivity sensitivity);
