#pragma once

#include "page_template_library.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;
class TDesignPages;
class TDesignerDocument;
class TEditForm;
class TPageList;
struct A_CForm;

// What the designer does with page templates: choose one in the "Page
// Template" dialog, make a page of it, load it into the current page, and
// look after the templates ("Tools" > "Page Template Group...").
class TPageTemplateMenu : public QObject {
    Q_OBJECT
public:
    struct TWiring {
        TDesignPages& host;
        std::function<TDesignerDocument&()> document;
        // The main window's page change and refresh step.
        std::function<void()> pageChanged;
        // The first entry of the object list chosen: the page, no object.
        std::function<void()> selectPage;
        QString designerFolder;
        QWidget* dialogParent = nullptr;
    };

    explicit TPageTemplateMenu(TWiring wiring);

    const TPageTemplateLibrary& library() const { return m_library; }

    // The "Page Template" dialog in choose mode on the kind's group.
    std::optional<TPageTemplateEntry> chooseTemplate(TPageKind kind);

    // A page made of the template, appended to the page list; null when the
    // template cannot be read (the author has been told, nothing is added).
    A_CForm* readTemplatePage(const TPageTemplateEntry& entry, const QString& baseFolder,
                              const QString& pageName, const QString& tabName, TPageList& pages);
    // Whether the template can be read; when not, the author is told.
    bool checkTemplate(const TPageTemplateEntry& entry);

    // "Add Page" with "Select From Template..": the chosen template as a new
    // page of the kind, one undoable step.
    void addPageFromTemplate(TPageKind kind);
    // "Page" > "Load From Template...", one undoable step.
    void loadFromTemplate();
    // "Tools" > "Page Template Group...".
    void manageTemplates();

    // "Add Current": the current page stored as the entry's template, with
    // its picture when the group has its ICONS folder.
    bool storeCurrentPage(const TPageTemplateEntry& entry);

private:
    void previewTemplate(const TPageTemplateEntry& entry);

    TWiring m_wiring;
    TPageTemplateLibrary m_library;
};
