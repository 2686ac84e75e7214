#pragma once

#include "grab_geometry.h"
#include "platform/colour.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class TResizer;

// One of the eight small squares around a selected object; dragging it
// resizes the selection. It exists only while its frame is selected.
class TSizer : public QWidget {
    Q_OBJECT
public:
    TSizer(TResizer& controller, int index, QWidget& parent);

    int index() const { return m_index; }
    // Hollow: the object is locked. The colours may all be the same, so
    // the lock is told by the shape.
    void setLook(TColor colour, bool hollow);
    TColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TResizer& m_controller;
    int m_index;
    TColor m_colour = clBlack;
    bool m_hollow = false;
};

// How a frame plays its enter sound, and the object's own sound flag.
struct TFrameSound {
    bool SoundEnabel = false;
    QString SoundType = QStringLiteral("None");
    bool Sound = false;
};

// The grab controller's record of one object on the page: what it was
// registered as, its selection and drag state. It is no window of its own:
// the design window's glass takes the mouse for every frame and asks the
// controller which frame lies under it, so a page of many objects costs
// nothing while nobody touches it.
struct TMover {
    QPointer<QWidget> object;
    QString className;
    QString objectName;
    QString hintTitle;
    TFrameSound sound;
    bool selected = false;
    bool locked = false;
    bool moving = false;
    bool sizing = false;
    TEdges startBounds;
    TEdges target;
    QString hint;                           // what the hint window shows for the frame
    std::array<TSizer*, grabCount> grabs{}; // all set while selected, else all null

    QRect bounds() const { return object ? object->geometry() : QRect(); }
};
