#pragma once

#include "object_settings.h"
#include "platform/picture.h"

#include <QWidget>

// The plain picture control: the base of Image objects, and on its own a
// page's background picture ("BackImage") and window icon ("PageIconImage").
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TPicture Picture;
    bool AutoSize = false;
    bool Center = false;
    bool Stretch = false;
    bool Proportional = false;
    bool Transparent = false;
    bool IncrementalDisplay = false;
    bool ShowHint = false;
    TKeptProperties kept;
};
