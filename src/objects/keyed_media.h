#pragma once

#include "keyed_block_table.h"

class TMyMediaPlayer;
class TMySlideShow;

// The keyed blocks of the media player ("TMMediaPlayer") and the slide show
// ("TMSlideShow"), with their abbreviated keys. Read ones come without a
// caption and keep their stored position when dropped from a template.

QString writeMediaPlayerBlock(TMyMediaPlayer& player, const TBlockWriteSettings& settings);
std::unique_ptr<QWidget> readMediaPlayerBlock(const TObjectBlock& block,
                                              const TKeyedReadRequest& request);

QString writeSlideShowBlock(TMySlideShow& show, const TBlockWriteSettings& settings);
std::unique_ptr<QWidget> readSlideShowBlock(const TObjectBlock& block,
                                            const TKeyedReadRequest& request);
