#pragma once

#include "object_settings.h"

#include <QWidget>

// The player's control of a Flash object. No Flash runtime exists here, so
// it shows a plain white area in the movie's place.
class TMyShockwaveFlash : public QWidget {
    Q_OBJECT
public:
    explicit TMyShockwaveFlash(QWidget* parent = nullptr);

    // Nothing to bring in line: the area looks the same for every movie.
    virtual void Loaded() {}

    QString Movie; // the movie file
    bool Loop = true;
    bool ShowHint = false;
    QString CursorFile;
    QString CommentName;
    TKeptProperties kept;
};
