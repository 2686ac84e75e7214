#pragma once

#include "page_template_library.h"

#include <QDialog>
#include <QPersistentModelIndex>

#include <functional>
#include <optional>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

// How the "Page Template" dialog is used: to choose a template (for a new
// page, a page of a new project or the current page), or to look after the
// templates ("Add Current", "Delete", "Rename"; "OK" just closes).
enum class TPageTemplateMode { Choose, Manage };

// The "Page Template" dialog: one tab per template group, the active tab
// showing the group's templates as 128 x 128 pictures, and a button column.
// Deleting and renaming change the template files at once: they are no
// change of the project and cannot be undone.
class TPageGroupForm : public QDialog {
    Q_OBJECT
public:
    // Stores the current page as the template of the entry given; false
    // when it could not (the author has been told).
    using TAddCurrent = std::function<bool(const TPageTemplateEntry&)>;
    using TPreview = std::function<void(const TPageTemplateEntry&)>;

    TPageGroupForm(const TPageTemplateLibrary& library, TPageKind kind, TPageTemplateMode mode,
                   QWidget* parent = nullptr);

    void setAddCurrent(TAddCurrent addCurrent) { m_addCurrent = std::move(addCurrent); }
    void setPreview(TPreview preview) { m_preview = std::move(preview); }

    // The template chosen with "OK" in choose mode.
    std::optional<TPageTemplateEntry> chosen() const { return m_chosen; }

    QTabWidget& groupTabs() const { return *m_tabs; }
    QListWidget& templateList() const { return *m_list; }
    QPushButton& okButton() const { return *m_ok; }
    QPushButton& cancelButton() const { return *m_cancel; }
    QPushButton& addCurrentButton() const { return *m_addCurrentButton; }
    QPushButton& deleteButton() const { return *m_delete; }
    QPushButton& renameButton() const { return *m_rename; }
    QString shownGroup() const;
    // The list item of a template of the group shown; null without one.
    QListWidgetItem* itemOf(const QString& item) const;

    void addCurrent();
    void deleteLastSelected();
    void renameSelected();

private:
    void showGroup(int index);
    void addItem(const TPageTemplateEntry& entry);
    void chooseAndClose();
    void previewSelected();
    void itemRenamed(QListWidgetItem* item);
    // One editor at a time: the next selected item is edited once the
    // last edit has ended.
    void renameNext();
    void renameEnded(bool reverted);
    TPageTemplateEntry entryOf(const QListWidgetItem& item) const;
    QList<TPageTemplateEntry> shownEntries() const;

    TPageTemplateLibrary m_library;
    TPageTemplateMode m_mode;
    QTabWidget* m_tabs;
    QListWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_previewButton;
    QPushButton* m_addCurrentButton;
    QPushButton* m_delete;
    QPushButton* m_rename;
    TAddCurrent m_addCurrent;
    TPreview m_preview;
    std::optional<TPageTemplateEntry> m_chosen;
    bool m_filling = false;
    QList<QPersistentModelIndex> m_toRename;
    QPersistentModelIndex m_renaming;
    bool m_renamed = false; // the edit under way changed its item's caption
};
