#pragma once

#include <QObject>

#include <functional>

class QWidget;
class TEditForm;
class TTemplateStrip;
struct TObjectTemplateActions;

// The commands that change the object template library: insert and delete
// a group, store the current page's back image or its one selected object
// as an item of the active group, and delete an item. They act on files
// beside the designer, not on the project, so none of them can be undone;
// deleting asks first.
class TObjectTemplateMenu : public QObject {
    Q_OBJECT
public:
    struct Sources {
        // The design window of the current page; null without one.
        std::function<TEditForm*()> currentForm;
        // The open project's base folder.
        std::function<QString()> baseFolder;
    };

    TObjectTemplateMenu(TTemplateStrip& strip, Sources sources, QObject* parent = nullptr);

    // The strip's item list offers "delete item" on its context menu too.
    void connectActions(const TObjectTemplateActions& actions);

    void insertGroup();
    void deleteGroup();
    void addBackImage();
    void addSelectedObject();
    void deleteItem();

private:
    void addItem(QWidget& object, const QString& kindLabel);

    TTemplateStrip& m_strip;
    Sources m_sources;
};
