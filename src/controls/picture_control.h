#pragma once

#include "object_settings.h"
#include "platform/picture.h"

#include <QWidget>

// The plain picture control: the base of Image objects, and on its own a
// page's background picture ("BackImage") and window icon ("PageIconImage").
// It paints Picture at its top left, or as AutoSize, Stretch (with
// Proportional), Center and Transparent say; outside the picture the parent
// shows through.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read. The
    // size read stays: files hold an auto-sized control at its picture's size.
    virtual void Loaded();

    // Shows another picture at once; an auto-sized control takes its size.
    void setPicture(const TPicture& picture);

    TPicture Picture;
    bool AutoSize = false;
    bool Center = false;
    bool Stretch = false;
    bool Proportional = false;
    bool Transparent = false;
    bool IncrementalDisplay = false;
    bool ShowHint = false;
    TKeptProperties kept;

protected:
    // Takes the picture's size when AutoSize is on, and repaints.
    void fitToPicture();
    void paintEvent(QPaintEvent* event) override;

private:
    QRect pictureArea() const;
    QImage drawnImage() const;
};
