#pragma once

#include <QTabWidget>

class QListWidget;

// The object template strip: one tab per template group (a folder of
// Option/Objects beside the designer, by name) and one list of the active
// group's items, which moves onto the active tab.
class TTemplateStrip : public QTabWidget {
    Q_OBJECT
public:
    static constexpr int designedHeight = 123;

    explicit TTemplateStrip(QWidget* parent = nullptr);

    // A tab per group folder; no tabs when the folder is missing.
    void listGroups(const QString& objectTemplateFolder);
    QListWidget& itemList() const { return *m_items; }
    // The files of the selected items (each item's Qt::UserRole), in list
    // order, and the folder of the active group.
    QStringList selectedItemFiles() const;
    QString groupFolder() const;

private:
    void placeItemList();

    QListWidget* m_items;
    QString m_folder;
};
