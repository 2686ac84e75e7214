#pragma once

#include <QPoint>

class QWidget;
class TObjectFactory;

// A copy of an object of the kind for the target window: a new object of
// the source's class that takes the settings its property table marks as
// copied from the source (its CommentName among them) and keeps its
// constructor's values for the rest; placed at the position in the source's
// size, parented to the target window and shown, not yet named. Null when
// the source is missing or not of the kind.
QWidget* copyObject(QPoint position, const QWidget* source, QWidget& target, int kind);

// The same copy, named by the factory with the kind's next free name on
// the target window.
QWidget* cloneObject(const TObjectFactory& factory, QPoint position, const QWidget* source,
                     QWidget& target, int kind);
