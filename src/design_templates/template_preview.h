#pragma once

#include "design_surface/design_pages.h"

#include <QObject>
#include <QScrollArea>
#include <QTabWidget>

class TEditForm;
struct TPageTemplateEntry;

// A page template read onto a design window of its own, outside any
// project, with the group folder as the folder of its pictures. Throws
// TProjectError when the template cannot be read.
class TDetachedTemplatePage : public QObject {
public:
    TDetachedTemplatePage(const TPageTemplateEntry& entry, const QString& groupFolder);
    ~TDetachedTemplatePage() override;

    TPageList& pages() { return m_pages; }
    TEditForm& form() const { return *m_form; }

private:
    QTabWidget m_tabs;
    QScrollArea m_area;
    TDesignPages m_host;
    TPageList m_pages;
    TEditForm* m_form = nullptr;
};

// Shows a page template in a player page window, as "Preview Page" shows a
// page; the template's page lives as long as the preview. Throws as above.
void showTemplatePreview(const TPageTemplateEntry& entry, const QString& groupFolder,
                         QWidget* owner);
