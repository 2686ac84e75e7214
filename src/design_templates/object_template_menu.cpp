/*
 * Carries out the library commands by keeping two things in step: the files on disk and the tabs
 * and items of the strip. Each command first checks its preconditions or asks, and returns without
 * a change when they fail. Both commands that store an object meet in addItem(), which picks a
 * free name, paints the picture, writes the files and only then extends the strip. The strip also
 * supplies the active group and its folder.
 */
#include "object_template_menu.h"

#include "controls/picture_control.h"
#include "design_editing/designer_actions.h"
#include "design_surface/edit_form.h"
#include "object_group_form.h"
#include "object_template_library.h"
#include "object_template_picture.h"
#include "objects/object_kinds.h"
#include "project/project_error.h"
#include "services/dialog_service.h"
#include "services/message_service.h"
#include "services/shell_service.h"
#include "template_strip.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>

namespace {

bool askInformation(const QString& question)
{
    return messageService().show(question, QStringLiteral("Information"),
                                 TMessageIcon::Question,
                                 TMessageButtons::YesNo) == TMessageAnswer::Yes;
}

} // namespace

TObjectTemplateMenu::TObjectTemplateMenu(TTemplateStrip& strip, Sources sources, QObject* parent)
    : QObject(parent)
    , m_strip(strip)
    , m_sources(std::move(sources))
{
}

void TObjectTemplateMenu::connectActions(const TObjectTemplateActions& actions)
{
    // Pairing each action with a member function lets one loop make all the connections; a new
    // command needs only a new row.
    const std::pair<QAction*, void (TObjectTemplateMenu::*)()> commands[] = {
        {actions.insertGroup, &TObjectTemplateMenu::insertGroup},
        {actions.deleteGroup, &TObjectTemplateMenu::deleteGroup},
        {actions.addBackImage, &TObjectTemplateMenu::addBackImage},
        {actions.addSelectedObject, &TObjectTemplateMenu::addSelectedObject},
        {actions.deleteItem, &TObjectTemplateMenu::deleteItem},
    };
    for (const auto& [action, command] : commands)
        connect(action, &QAction::triggered, this, command);
    QListWidget& items = m_strip.itemList();
    // The list gets the very same action, and ActionsContextMenu builds its menu from the widget's
    // own actions, so the connection above serves both places.
    items.addAction(actions.deleteItem);
    items.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TObjectTemplateMenu::insertGroup()
{
    TObjectGroupForm dialog(m_strip.window());
    if (!execDialog(dialog))
        return;
    const QString group = dialog.groupName();
    // This must come before the name joins a path: "a/b" would make nested folders, and ".." would
    // point at the library's parent.
    if (!isPlainTemplateName(group)) {
        showInformation(
            QStringLiteral("\"%1\" cannot name an object group: a group is one folder, "
                           "without \"\\\" or \"/\" in its name and not \".\" or \"..\".")
                .arg(group));
        return;
    }
    const QDir library(m_strip.libraryFolder());
    // True for a plain file of that name as well as for a folder.
    if (library.exists(group)) {
        showInformation(QStringLiteral("The object group had been created!"));
        return;
    }
    // A name the file system cannot hold still gets its tab.
    library.mkpath(group);
    m_strip.addGroup(group);
}

void TObjectTemplateMenu::deleteGroup()
{
    const QString group = m_strip.currentGroup();
    // At least two groups stay: with three tabs one may go, with two the command is refused.
    if (m_strip.count() <= 2) {
        showInformation(QStringLiteral("Don\"t delete template group of %1 ?").arg(group));
        return;
    }
    if (!askInformation(QStringLiteral("Delete template group of %1 ?").arg(group)))
        return;
    // The folder is read before the tab goes, because groupFolder() answers for the current group
    // and the removed one is current no longer.
    const QString folder = m_strip.groupFolder();
    m_strip.removeCurrentGroup();
    // Like the shell's own deletion: no questions and no error messages.
    shellService().recycle(folder);
}

void TObjectTemplateMenu::addBackImage()
{
    TEditForm* form = m_sources.currentForm();
    if (!form || form->backImage().Picture.isEmpty()) {
        showInformation(QStringLiteral("The BackImage of current page is none!"));
        return;
    }
    // The back image is itself a widget, so it is stored the same way as an object on the page.
    addItem(form->backImage(), QStringLiteral("BackImage"));
}

void TObjectTemplateMenu::addSelectedObject()
{
    TEditForm* form = m_sources.currentForm();
    if (!form)
        return;
    const QList<QWidget*> selected = form->selectedObjects();
    // An item holds one object, so an empty or multiple selection does nothing.
    if (selected.size() != 1)
        return;
    if (const TKindInfo* info = kindInfo(kindOf(*selected.front())))
        addItem(*selected.front(), QLatin1String(info->paletteName));
}

void TObjectTemplateMenu::addItem(QWidget& object, const QString& kindLabel)
{
    if (m_strip.count() == 0)
        return;
    // The first gap is filled: with BackImage001 and BackImage003 in the strip, the new item
    // becomes BackImage002.
    const QString item = nextTemplateItemName(kindLabel, m_strip.itemNames());
    const QImage picture = objectTemplatePicture(object);
    try {
        writeTemplateItem(object, picture, {m_strip.groupFolder(), item, m_sources.baseFolder()});
    } catch (const TProjectError& error) {
        showInformation(error.message());
        return;
    }
    // The picture is read back from the stored file, so the strip shows what it will show when the
    // group is listed again.
    m_strip.addItem(item, templateItemPicture(m_strip.groupFolder(), item));
}

void TObjectTemplateMenu::deleteItem()
{
    QListWidgetItem* item = m_strip.lastSelectedItem();
    if (!item)
        return;
    if (!askInformation(QStringLiteral("Delete template group item of %1 ?").arg(item->text())))
        return;
    // The list item carries its file's path in UserRole. Deleting the QListWidgetItem also takes
    // it out of the list.
    QFile::remove(item->data(Qt::UserRole).toString());
    delete item;
}
