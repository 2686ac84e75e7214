#pragma once

#include "keyed_block_table.h"

class TMyPHtmlG;
class TMyPFlash;

// The keyed blocks of the Browser ("TMPHtml") and Flash ("TMPFlash") kinds.
// The designer reads them into placeholders whose caption shows the page or
// movie; the player, with real embedded controls asked for, into the real
// browser or Flash control, or into a placeholder saying what is missing
// when that control cannot be made.

QString writeBrowserBlock(TMyPHtmlG& browser, const TBlockWriteSettings& settings);
std::unique_ptr<QWidget> readBrowserBlock(const TObjectBlock& block,
                                          const TKeyedReadRequest& request);

QString writeFlashBlock(TMyPFlash& flash, const TBlockWriteSettings& settings);
std::unique_ptr<QWidget> readFlashBlock(const TObjectBlock& block,
                                        const TKeyedReadRequest& request);
