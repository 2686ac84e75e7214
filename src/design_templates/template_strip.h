#pragma once

#include <QTabWidget>

class QListWidget;
class QListWidgetItem;

// The object template strip: one tab per template group (a folder of
// Option/Objects beside the designer, by name) and one list of the active
// group's items, which moves onto the active tab. Each list item is one
// template: captioned with the item name, its file in Qt::UserRole.
class TTemplateStrip : public QTabWidget {
    Q_OBJECT
public:
    static constexpr int designedHeight = 123;

    explicit TTemplateStrip(QWidget* parent = nullptr);

    // A tab per group folder, the first one shown; no tabs when the folder
    // is missing.
    void listGroups(const QString& libraryFolder);
    const QString& libraryFolder() const { return m_folder; }
    QListWidget& itemList() const { return *m_items; }

    // The active tab's group ("" without tabs) and its folder.
    QString currentGroup() const;
    QString groupFolder() const;
    // The item names of the active group, in list order.
    QStringList itemNames() const;
    // The files of the selected items, in list order.
    QStringList selectedItemFiles() const;
    // The selected item furthest down the list; null with none selected.
    QListWidgetItem* lastSelectedItem() const;

    // A tab for a new group at the end, made the active one.
    void addGroup(const QString& group);
    // Takes the active tab away and shows the first group.
    void removeCurrentGroup();
    // Lists the active group's item files with their pictures.
    void showCurrentGroup();
    void addItem(const QString& item, const QImage& picture);

private:
    void appendTab(const QString& group);

    QListWidget* m_items;
    QString m_folder;
};
