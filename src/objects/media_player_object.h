/*
 * Gives the media player control its own Qt meta-object and declares its table.
 */
#pragma once

#include "controls/my_media_player.h"
#include "property_table.h"

class TMMediaPlayer : public TMyMediaPlayer {
    Q_OBJECT
public:
    using TMyMediaPlayer::TMyMediaPlayer;
};

const TPropTable& mediaPlayerTable();
