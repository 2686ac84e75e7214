#pragma once

#include "page_template_library.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A special page the new project is to have: blank, or made of a template.
struct TNewProjectPage {
    TPageKind kind;
    QString pageName;
    QString tabName;
    std::optional<TPageTemplateEntry> fromTemplate;
};

// The "New Project" wizard: the base folder and the special pages of a new
// project, each blank or from a page template. "&OK" is accepted only with
// an existing folder and every checked page blank or given a template; the
// caller then makes the project. Every other way out is a rejection.
class TNewProjectForm : public QDialog {
    Q_OBJECT
public:
    struct TTemplates {
        // The "Page Template" dialog for a kind; nothing when left without a choice.
        std::function<std::optional<TPageTemplateEntry>(TPageKind)> choose;
        // Whether a chosen template can be read; the author is told when not.
        std::function<bool(const TPageTemplateEntry&)> check;
    };

    // One row of "Include Pages".
    struct TRow {
        TPageKind kind = TPageKind::Main;
        QString pageName;
        QString tabName;
        QCheckBox* page = nullptr;
        QCheckBox* blank = nullptr;
        QPushButton* selectTemplate = nullptr;
        QLabel* templatePanel = nullptr;
        std::optional<TPageTemplateEntry> chosen;
    };

    explicit TNewProjectForm(TTemplates templates, QWidget* parent = nullptr);

    // The controls as a new project starts: no folder and no templates; the
    // main, splash and screen pages checked and blank, the others not.
    void reset();

    QLineEdit& folderEdit() const { return *m_folder; }
    QPushButton& selectFolderButton() const { return *m_selectFolder; }
    QPushButton& createFolderButton() const { return *m_createFolder; }
    QCheckBox& allBlankBox() const { return *m_allBlank; }
    QPushButton& okButton() const { return *m_ok; }
    QPushButton& cancelButton() const { return *m_cancel; }
    // The row of a special page kind (main to exit).
    const TRow& row(TPageKind kind) const;

    void selectFolder();
    void createFolder();
    void selectTemplate(TPageKind kind);
    // Checks the choices; accepts when they make a project.
    void confirm();

    // What "&OK" accepted: the base folder and the pages in row order.
    QString baseFolder() const;
    std::vector<TNewProjectPage> pagesToMake() const;

private:
    void addRow(TPageKind kind);
    void updateRow(TRow& row);
    void setAllBlank(bool checked);

    TTemplates m_templates;
    std::vector<TRow> m_rows;
    QLineEdit* m_folder;
    QPushButton* m_selectFolder;
    QPushButton* m_createFolder;
    QCheckBox* m_allBlank;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QWidget* m_rowsBox = nullptr;
};
