#pragma once

#include "caption_panel.h"

// What the designer shows for a Flash object: a plain white panel whose
// caption names the movie. The player plays it in a TMyShockwaveFlash.
class TMyPFlash : public TCaptionPanel {
    Q_OBJECT
public:
    explicit TMyPFlash(QWidget* parent = nullptr);

    QString Movie; // the movie file as stored
    bool Loop = true;
    bool ShowHint = false;
    QString CursorFile;
    QString CommentName;
};
