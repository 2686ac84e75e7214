#include "object_template_menu.h"

#include "controls/picture_control.h"
#include "design_surface/edit_form.h"
#include "object_group_form.h"
#include "object_template_library.h"
#include "object_template_picture.h"
#include "objects/object_kinds.h"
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

void TObjectTemplateMenu::connectActions(const QList<QAction*>& actions)
{
    using Command = void (TObjectTemplateMenu::*)();
    const Command commands[] = {
        &TObjectTemplateMenu::insertGroup, &TObjectTemplateMenu::deleteGroup,
        &TObjectTemplateMenu::addBackImage, &TObjectTemplateMenu::addSelectedObject,
        &TObjectTemplateMenu::deleteItem};
    Q_ASSERT(actions.size() == qsizetype(std::size(commands)));
    for (qsizetype i = 0; i < actions.size(); ++i)
        connect(actions[i], &QAction::triggered, this, commands[i]);
    QListWidget& items = m_strip.itemList();
    items.addAction(actions.back());
    items.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TObjectTemplateMenu::insertGroup()
{
    TObjectGroupForm dialog(m_strip.window());
    if (!execDialog(dialog))
        return;
    const QString group = dialog.groupName();
    if (!isPlainTemplateName(group)) {
        showInformation(
            QStringLiteral("\"%1\" cannot name an object group: a group is one folder, "
                           "without \"\\\" or \"/\" in its name and not \".\" or \"..\".")
                .arg(group));
        return;
    }
    const QDir library(m_strip.libraryFolder());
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
    if (m_strip.count() <= 2) {
        showInformation(QStringLiteral("Don\"t delete template group of %1 ?").arg(group));
        return;
    }
    if (!askInformation(QStringLiteral("Delete template group of %1 ?").arg(group)))
        return;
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
    addItem(form->backImage(), QStringLiteral("BackImage"));
}

void TObjectTemplateMenu::addSelectedObject()
{
    TEditForm* form = m_sources.currentForm();
    if (!form)
        return;
    const QList<QWidget*> selected = form->selectedObjects();
    if (selected.size() != 1)
        return;
    if (const TKindInfo* info = kindInfo(kindOf(*selected.front())))
        addItem(*selected.front(), QLatin1String(info->paletteName));
}

void TObjectTemplateMenu::addItem(QWidget& object, const QString& kindLabel)
{
    if (m_strip.count() == 0)
        return;
    const QString item = nextTemplateItemName(kindLabel, m_strip.itemNames());
    const QImage picture = objectTemplatePicture(object);
    QString error;
    if (!writeTemplateItem(object, picture, {m_strip.groupFolder(), item, m_sources.baseFolder()},
                           &error)) {
        showInformation(error);
        return;
    }
    m_strip.addItem(item, templateItemPicture(m_strip.groupFolder(), item));
}

void TObjectTemplateMenu::deleteItem()
{
    QListWidgetItem* item = m_strip.lastSelectedItem();
    if (!item)
        return;
    if (!askInformation(QStringLiteral("Delete template group item of %1 ?").arg(item->text())))
        return;
    QFile::remove(item->data(Qt::UserRole).toString());
    delete item;
}
