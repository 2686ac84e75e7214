/*
 * Finds the start actions and click actions that show a given page and can point them all at a new
 * page name. Links are matched by the text they hold, so they are gathered under the old name,
 * counted in the question, and then rewritten through the undo stack. They are plain, non-owning
 * pointers and must be used while the pages and widgets still exist.
 */
#include "page_links.h"

#include "design_core/object_properties.h"
#include "design_core/object_properties_command.h"
#include "design_surface/edit_form.h"
#include "grid_edit_command.h"
#include "grid_target.h"
#include "objects/class_registry.h"
#include "services/message_service.h"
#include "storage/page_list.h"

#include <QUndoStack>

namespace {

const QString showSubPage = QStringLiteral("Show SubPage");

} // namespace

TPageLinks linksToPage(const TPageList& pages, const QString& pageName)
{
    TPageLinks links;
    for (int i = 0; i < pages.count(); ++i) {
        A_CForm& page = pages.at(i);
        if (page.StartAction == showSubPage && page.Files == pageName)
            links.pages.push_back(&page);
        // Without an edit form a page can still count for its start action; only the search of its
        // objects is skipped.
        const TEditForm* form = editFormOf(page);
        if (!form)
            continue;
        for (QWidget* object : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (TClassRegistry::instance().of(*object) &&
                objectPropertyText(*object, QStringLiteral("ClickAction")) == showSubPage &&
                objectPropertyText(*object, QStringLiteral("Files")) == pageName)
                links.objects.push_back(object);
    }
    return links;
}

bool askToFollowRename(const TPageLinks& links, const QString& oldName, const QString& newName)
{
    // The count fills %1 first; the two names then go in together, so an old name containing "%3"
    // is not itself filled in.
    const QString text =
        QStringLiteral("%1 \"Show SubPage\" action(s) show the page \"%2\". Shall they show "
                       "\"%3\" from now on? Otherwise they name a page that does not exist.")
            .arg(links.count())
            .arg(oldName, newName);
    return messageService().show(text, QStringLiteral("Information"), TMessageIcon::Question,
                                 TMessageButtons::YesNo) == TMessageAnswer::Yes;
}

void followRename(const TPageLinks& links, const QString& newName, QUndoStack& stack)
{
    for (A_CForm* page : links.pages) {
        TGridTarget target = TGridTarget::ofPage(*page);
        // Capture before the write, or both states would hold the new name.
        const TTargetState before = target.capture();
        page->Files = newName;
        stack.push(new TGridEditCommand(target, showSubPage, before, target.capture()));
    }
    // Nothing is written here: pushing a command runs its redo.
    for (QWidget* object : links.objects)
        stack.push(new TObjectPropertiesCommand(
            showSubPage, *object, {{QStringLiteral("Files"), TDfmValue::fromString(newName)}}));
}
