#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;
class TAutoRunForm;

// Hands the mouse events of a page's objects to the page: enter, leave,
// press and release to the hover rules, clicks to the action runner. It
// also gives each object its cursor.
class TObjectRouter : public QObject {
    Q_OBJECT
public:
    explicit TObjectRouter(TAutoRunForm& page);

    // Routes every object of the page; an object routed before stays routed
    // once.
    void routeObjects();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void route(QWidget& object, int slot);
    void handleMouse(QWidget& object, QEvent& event);
    void buttonClicked();
    void clicked(QWidget& object);
    void useCursor(QWidget& object, int slot);

    TAutoRunForm& m_page;
    QPointer<QWidget> m_pressed; // an object that clicks without being a button
    // Each watched widget (an object, or a part of one such as a memo's
    // viewport) and the object it belongs to.
    QHash<const QObject*, QWidget*> m_objectOf;
    // A press or release that an inner part ignored reaches its object
    // again; it counts once.
    QPair<QEvent::Type, quint64> m_lastMouse{QEvent::None, 0};
};
