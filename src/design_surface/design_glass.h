#pragma once

#include <QWidget>

class TEditForm;

// The glass over a design window's objects: it takes every mouse event and
// drop for the window, and draws what lies above the objects: the dotted
// outlines of objects that show no border of their own, the rubber
// outlines of a drag, the rubber band and, on top, the grabs. Being a widget of its own, what
// it draws goes when it repaints, leaving no trace on the page.
class TDesignGlass : public QWidget {
    Q_OBJECT
public:
    explicit TDesignGlass(TEditForm& form);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool takesDrag(const QDropEvent& event) const;

    TEditForm& m_form;
};

// Whether an object shows a dotted outline on the design surface: pictures
// and the text objects, which may have no visible edge of their own.
bool showsDesignOutline(const QWidget& object);
