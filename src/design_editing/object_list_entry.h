#pragma once

#include <QIcon>
#include <QString>

class QWidget;

// One entry of the object list: the page or an object. Its text holds four
// parts, the shown name, the kind label in brackets, then, far to the right
// behind blanks, the name it is found by and its class.
struct TObjectListEntry {
    QString display;
    QString kind; // the label alone, without the brackets
    QString name;
    QString className;

    static constexpr auto pageClass = "TForm";
};

QString objectListEntryText(const TObjectListEntry& entry);

// The parts read back from an entry's text: the display part before the
// first "[", the kind part from there to the first "]" (brackets included),
// the name between "::<::" and "::>::", the class behind "::>::"; each trimmed.
struct TObjectListParts {
    QString display;
    QString kind;
    QString name;
    QString className;
};
TObjectListParts parseObjectListEntry(const QString& text);

// The kind label of an object class ("Label" for TMLabel); empty for a
// class that is no object kind.
QString objectKindLabel(const QString& className);

// The small picture an entry shows for its class: the palette's picture of
// the kind, the page's own for a page.
QIcon objectListIcon(const QString& className);
