#pragma once

#include <QList>
#include <QString>

class QMimeData;
class QWidget;

// Objects on the system clipboard, so that they travel between designer
// windows and projects: the objects' text blocks as plain text, and under a
// type of our own the same text with the picture files the blocks name.

extern const char* const objectBlocksMimeType;

// The data for the objects, in the given order.
QMimeData* objectTransferData(const QList<QWidget*>& objects);
// Puts the data there marked as this designer's own: what it copied is
// pasted from its own object clipboard, which forgets removed objects.
void putObjectsOnSystemClipboard(const QList<QWidget*>& objects);

// Whether the data may hold objects (our own type, or text that starts like a block).
bool mayHoldObjects(const QMimeData* data);
// Whether the data may hold objects that another designer put there.
bool offersObjectsFromElsewhere(const QMimeData* data);

// Reads the data's blocks as new children of `scratch`, in block order.
// Throws TProjectError when the data is no objects or is malformed; then
// `scratch` holds none of them.
QList<QWidget*> readTransferredObjects(const QMimeData* data, QWidget& scratch);
