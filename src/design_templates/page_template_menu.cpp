#include "page_template_menu.h"

#include "design_core/designer_document.h"
#include "design_editing/page_command.h"
#include "design_editing/page_menu.h"
#include "design_surface/design_pages.h"
#include "design_surface/edit_form.h"
#include "page_content_command.h"
#include "page_group_form.h"
#include "page_template_file.h"
#include "project/designer_reading.h"
#include "project/project_error.h"
#include "project/staged_objects.h"
#include "services/dialog_service.h"
#include "services/message_service.h"
#include "template_preview.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString templateName(const TPageTemplateEntry& entry)
{
    return entry.group + u'\\' + entry.item;
}

void tellUnusable(const TPageTemplateEntry& entry, const TProjectError& error)
{
    showInformation(QStringLiteral("The page template %1 cannot be used:\n%2")
                        .arg(templateName(entry), error.message()));
}

} // namespace

TPageTemplateMenu::TPageTemplateMenu(TWiring wiring)
    : QObject(wiring.dialogParent)
    , m_wiring(std::move(wiring))
    , m_library(m_wiring.designerFolder)
{
}

std::optional<TPageTemplateEntry> TPageTemplateMenu::chooseTemplate(TPageKind kind)
{
    TPageGroupForm dialog(m_library, kind, TPageTemplateMode::Choose, m_wiring.dialogParent);
    dialog.setPreview([this](const TPageTemplateEntry& entry) { previewTemplate(entry); });
    if (!execDialog(dialog))
        return std::nullopt;
    return dialog.chosen();
}

A_CForm* TPageTemplateMenu::readTemplatePage(const TPageTemplateEntry& entry,
                                             const QString& baseFolder, const QString& pageName,
                                             const QString& tabName, TPageList& pages)
{
    try {
        return &readPageTemplateAsNewPage(
            readPageTemplateFile(entry.path), m_library.groupFolder(entry.group), baseFolder,
            pageName, tabName, pages, m_wiring.host, QDir::toNativeSeparators(entry.path));
    } catch (const TProjectError& error) {
        tellUnusable(entry, error);
        return nullptr;
    }
}

bool TPageTemplateMenu::checkTemplate(const TPageTemplateEntry& entry)
{
    try {
        readPageTemplateFor(readPageTemplateFile(entry.path), m_library.groupFolder(entry.group),
                            {}, newReaderPage(), {}, QDir::toNativeSeparators(entry.path));
        return true;
    } catch (const TProjectError& error) {
        tellUnusable(entry, error);
        return false;
    }
}

void TPageTemplateMenu::addPageFromTemplate(TPageKind kind)
{
    TDesignerDocument& document = m_wiring.document();
    const std::optional<TPageTemplateEntry> entry = chooseTemplate(kind);
    if (!entry) {
        // As in the blank-page path, the project counts as changed.
        document.markModified();
        m_wiring.pageChanged();
        return;
    }
    TPageList& pages = document.pages();
    const bool sub = kind == TPageKind::Sub;
    const QString tabName = sub ? TPageMenu::nextSubPageTabName(pages) : tabNameOfKind(kind);
    const QString pageName = sub ? QStringLiteral("Sub Page") : defaultPageName(tabName);
    A_CForm* page = readTemplatePage(*entry, document.baseFolder(), pageName, tabName, pages);
    if (!page) {
        m_wiring.pageChanged();
        return;
    }
    document.undoStack().push(new TPageCommand(pages, m_wiring.host, *page,
                                               TPageCommand::Change::Add, m_wiring.pageChanged));
    m_wiring.pageChanged();
}

void TPageTemplateMenu::loadFromTemplate()
{
    TDesignerDocument& document = m_wiring.document();
    A_CForm* current = document.pages().currentPage;
    TEditForm* form = current ? editFormOf(*current) : nullptr;
    if (!form)
        return;
    const std::optional<TPageTemplateEntry> entry = chooseTemplate(pageKindOf(current->TabName));
    if (!entry) {
        m_wiring.pageChanged();
        return;
    }
    try {
        TPageTemplateContent content = readPageTemplateFor(
            readPageTemplateFile(entry->path), m_library.groupFolder(entry->group),
            document.baseFolder(), *current, form->frame(), QDir::toNativeSeparators(entry->path));
        document.undoStack().push(
            new TPageContentCommand(*form, std::move(content), m_wiring.pageChanged));
    } catch (const TProjectError& error) {
        tellUnusable(*entry, error);
    }
    m_wiring.pageChanged();
}

void TPageTemplateMenu::manageTemplates()
{
    m_wiring.selectPage();
    TPageGroupForm dialog(m_library, TPageKind::Main, TPageTemplateMode::Manage,
                          m_wiring.dialogParent);
    dialog.setPreview([this](const TPageTemplateEntry& entry) { previewTemplate(entry); });
    dialog.setAddCurrent(
        [this](const TPageTemplateEntry& entry) { return storeCurrentPage(entry); });
    execDialog(dialog);
    m_wiring.pageChanged();
}

bool TPageTemplateMenu::storeCurrentPage(const TPageTemplateEntry& entry)
{
    TDesignerDocument& document = m_wiring.document();
    A_CForm* current = document.pages().currentPage;
    TEditForm* form = current ? editFormOf(*current) : nullptr;
    if (!form)
        return false;
    try {
        writePageTemplate(*form, document.baseFolder(), m_library.groupFolder(entry.group),
                          entry.path);
    } catch (const TProjectError& error) {
        showInformation(error.message());
        return false;
    }
    // Without its ICONS folder the group keeps its templates without pictures.
    if (QFileInfo(m_library.iconsFolder(entry.group)).isDir()) {
        const QColor face = m_wiring.dialogParent
                                ? m_wiring.dialogParent->palette().color(QPalette::Button)
                                : QColor(Qt::lightGray);
        try {
            savePageTemplatePicture(*form, face, m_library.pictureFile(entry));
        } catch (const TProjectError&) {
            showInformation(QStringLiteral("The picture of the page template %1 could not be "
                                           "written.")
                                .arg(templateName(entry)));
        }
    }
    return true;
}

void TPageTemplateMenu::previewTemplate(const TPageTemplateEntry& entry)
{
    try {
        showTemplatePreview(entry, m_library.groupFolder(entry.group), m_wiring.dialogParent);
    } catch (const TProjectError& error) {
        tellUnusable(entry, error);
    }
}
