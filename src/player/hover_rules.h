#pragma once

#include <QList>
#include <Qt>

class QWidget;

// How the objects of a page react to the mouse: hover and press fonts,
// pictures, sounds, and comments shown in other objects of the page.
// `pageObjects` are the page's objects in child order.
void objectEntered(QWidget& object, const QList<QWidget*>& pageObjects);
void objectLeft(QWidget& object, const QList<QWidget*>& pageObjects);
// True when the press should start dragging the page window.
bool objectPressed(QWidget& object, Qt::MouseButtons buttons);
void objectReleased(QWidget& object);
