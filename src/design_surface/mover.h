#pragma once

#include "grab_geometry.h"
#include "platform/colour.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QPainter;

// One of the eight small squares around a selected object; dragging it
// resizes the selection. It exists only while its frame is selected. It is
// no window of its own: the glass paints every grab and hands the mouse on
// a grab to the grab controller, so a selection of many objects costs no
// widget per grab.
class TSizer {
public:
    explicit TSizer(int index)
        : m_index(index)
    {
    }

    int index() const { return m_index; }
    // Top left corner, in the coordinates of the window that paints it.
    QPoint pos() const { return m_pos; }
    QRect geometry() const { return QRect(m_pos, QSize(grabSize, grabSize)); }
    void move(QPoint pos) { m_pos = pos; }
    Qt::CursorShape cursor() const { return grabCursor(m_index); }

    // Hollow: the object is locked. The colours may all be the same, so
    // the lock is told by the shape. Whether the look changed.
    bool setLook(TColor colour, bool hollow);
    TColor colour() const { return m_colour; }

    void paint(QPainter& painter) const;

private:
    int m_index;
    QPoint m_pos;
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
    QString hint; // what the hint window shows for the frame
    std::array<std::unique_ptr<TSizer>, grabCount> grabs{}; // all set while selected, else all null

    QRect bounds() const { return object ? object->geometry() : QRect(); }
};
