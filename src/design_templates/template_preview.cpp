#include "template_preview.h"

#include "design_surface/page_preview.h"
#include "page_template_file.h"
#include "page_template_library.h"
#include "project/designer_reading.h"

#include <QDir>

TDetachedTemplatePage::TDetachedTemplatePage(const TPageTemplateEntry& entry,
                                             const QString& groupFolder)
    : m_host(m_tabs, m_area)
{
    m_pages.setWindowOwner(&m_host);
    const auto kind = static_cast<TPageKind>(TPageTemplateLibrary::groups().indexOf(entry.group));
    const QString tabName = tabNameOfKind(kind);
    A_CForm& page = readPageTemplateAsNewPage(
        readPageTemplateFile(entry.path), groupFolder, groupFolder, defaultPageName(tabName),
        tabName, m_pages, m_host, QDir::toNativeSeparators(entry.path));
    m_form = editFormOf(page);
}

TDetachedTemplatePage::~TDetachedTemplatePage()
{
    m_pages.clear();
}

void showTemplatePreview(const TPageTemplateEntry& entry, const QString& groupFolder,
                         QWidget* owner)
{
    auto page = std::make_unique<TDetachedTemplatePage>(entry, groupFolder);
    QObject* preview = showPagePreview(page->form(), page->pages(), groupFolder, owner);
    page.release()->setParent(preview);
}
