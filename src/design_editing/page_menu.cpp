/*
 * Carries out adding, deleting and previewing a page on the document that m_document returns at
 * the time of the call. Adding a blank page and deleting one go through a TPageCommand on the undo
 * stack, whose push runs redo() at once. A cancelled Add or a refused Delete changes no page but
 * still runs m_pageChanged.
 */
#include "page_menu.h"

#include "page_command.h"

#include "design_core/designer_document.h"
#include "design_core/designer_icon.h"
#include "design_editors/select_page_form.h"
#include "design_surface/design_pages.h"
#include "design_surface/edit_form.h"
#include "design_surface/page_preview.h"
#include "design_surface/resizer.h"
#include "services/dialog_service.h"
#include "services/message_service.h"
#include "storage/page_kind.h"

#include <QApplication>

#include <utility>

TPageMenu::TPageMenu(TDesignPages& host, std::function<TDesignerDocument&()> document,
                     std::function<void()> pageChanged, QWidget* dialogParent)
    : QObject(dialogParent)
    , m_host(host)
    , m_document(std::move(document))
    , m_pageChanged(std::move(pageChanged))
    , m_dialogParent(dialogParent)
{
}

QString TPageMenu::nextSubPageTabName(const TPageList& pages)
{
    const QString free = pages.nextFreeSubPageName();
    return free.isEmpty() ? QStringLiteral("SubPage") : free;
}

void TPageMenu::addPage()
{
    TPageList& pages = m_document().pages();
    TSelectPageForm dialog(pages, m_dialogParent);
    if (!execDialog(dialog)) {
        m_pageChanged();
        return;
    }
    const TPageKind kind = dialog.chosenKind();
    if (dialog.fromTemplate()) {
        // The adder takes over the whole addition, so nothing here creates a page or runs
        // m_pageChanged.
        if (m_addTemplatePage)
            m_addTemplatePage(kind);
        return;
    }
    const QString tabName =
        kind == TPageKind::Sub ? nextSubPageTabName(pages) : tabNameOfKind(kind);
    // The page is in the list, with window and tab, before the command exists; the command's first
    // redo therefore leaves it alone.
    A_CForm& page = addBlankPage(pages, m_host, defaultPageName(tabName), tabName);
    if (kind == TPageKind::Sub)
        pages.subPageNames.append(page.PageName);
    m_document().undoStack().push(
        new TPageCommand(pages, m_host, page, TPageCommand::Change::Add, m_pageChanged));
    // That first redo returns without calling m_pageChanged, so the refresh is run here.
    m_pageChanged();
}

A_CForm& TPageMenu::addBlankPage(TPageList& pages, TDesignPages& host, const QString& pageName,
                                 const QString& tabName)
{
    A_CForm& page = pages.append(newDesignerPage(pageName, tabName));
    QWidget& form = host.createDesignForm(page);
    page.Window = &form;
    TPageFrame frame;
    frame.Caption = pageName;
    frame.Width = TEditForm::createdSize.width();
    frame.Height = TEditForm::createdSize.height();
    frame.BackColor = page.BackColor;
    host.applyFrame(page, frame);
    form.setWindowIcon(designerIcon());
    return page;
}

void TPageMenu::deletePage()
{
    TDesignerDocument& document = m_document();
    A_CForm* current = document.pages().currentPage;
    if (!current)
        return;
    // The selection is dropped before the question, so it is gone even when the answer is No.
    if (TEditForm* form = editFormOf(*current)) {
        form->resizer().clearSelection();
        Q_EMIT form->selectionChanged();
    }
    const TMessageAnswer answer = messageService().show(
        QStringLiteral("Delete \"%1\" Continue ?").arg(current->PageName),
        QStringLiteral("Information"), TMessageIcon::Information, TMessageButtons::YesNo);
    if (answer != TMessageAnswer::Yes) {
        m_pageChanged();
        return;
    }
    // Compared by TabName, so the main page is kept whatever its PageName says.
    if (current->TabName == QLatin1String("MainPage")) {
        document.markModified();
        showInformation(QStringLiteral("Do not Delete \"%1\"!").arg(current->TabName));
        m_pageChanged();
        return;
    }
    // Of the pages sharing the current TabName the last in the list goes: with tabs MainPage, A, A
    // and the first A current, index 2 is deleted. A unique TabName picks the current page itself.
    A_CForm* last = current;
    for (int i = 0; i < document.pages().count(); ++i)
        if (document.pages().at(i).TabName == current->TabName)
            last = &document.pages().at(i);
    // Redo of a Delete calls m_pageChanged through takeOut(), so no call follows here.
    document.undoStack().push(new TPageCommand(document.pages(), m_host, *last,
                                               TPageCommand::Change::Delete, m_pageChanged));
}

void TPageMenu::previewPage()
{
    // An edit under way (in the property grid) ends and keeps its value.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    TDesignerDocument& document = m_document();
    A_CForm* current = document.pages().currentPage;
    if (!current)
        return;
    if (TEditForm* form = editFormOf(*current))
        showPagePreview(*form, document.pages(), document.baseFolder(), m_dialogParent);
}
