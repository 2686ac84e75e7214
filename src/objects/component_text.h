#pragma once

#include <QByteArray>
#include <QWidget>

#include <memory>
#include <vector>

struct TClassInfo;
struct TDfmObject;
struct TDfmProperty;

// The properties that writing the component puts down, in write order.
std::vector<TDfmProperty> writtenProperties(const TClassInfo& info, QWidget& component);

// Writes a component of a registered class as component text: its name and
// class on the first line, then the properties its storing rules select.
QByteArray writeComponentText(QWidget& component);
// The same without the line end after its "end".
QByteArray componentBlockText(QWidget& component);
// What that text holds, before it is written out: writeDfmText makes the
// text of it without the component, on any thread.
TDfmObject componentTextObject(QWidget& component);
// The same with a first line that names only the class.
QByteArray writeUnnamedComponentText(QWidget& component);

// Reads component text into a new component of the class it names, not yet
// parented. Throws TDfmError naming the line on any fault; nothing half-read
// is ever returned.
std::unique_ptr<QWidget> readComponentText(const QByteArray& text);
