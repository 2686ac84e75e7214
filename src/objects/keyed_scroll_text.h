#pragma once

#include "keyed_block_table.h"

class TMyAScrollText;

// The keyed block of a scrolling text ("TMScrollText"), with its text
// effect settings. Its background and texture pictures stay beside an
// object template written with a folder of its own; its graphic comment
// never does.
QString writeScrollTextBlock(TMyAScrollText& text, const TBlockWriteSettings& settings);
// A new scrolling text, not parented: scrolling by DStep in the player,
// standing still elsewhere.
std::unique_ptr<QWidget> readScrollTextBlock(const TObjectBlock& block,
                                             const TKeyedReadRequest& request);
