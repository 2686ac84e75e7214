/*
 * Builds the main window's menu bar and collects its actions in a TDesignerActions, through which
 * the rest of the program reaches them. createDesignerMenus calls one function per menu, and each
 * fills its own fields of the struct; most entries come from the small helpers item, checkItem and
 * commandItems. No command is carried out here: apart from undo and redo, which the undo group
 * supplies, the actions still need their handlers connected. addDesignSurfaceKeys works on the
 * finished struct, so it has to be called afterwards.
 */
#include "designer_actions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QUndoGroup>

namespace {

// The menu owns the action it creates, so the returned pointer is valid as long as the menu is.
// The default empty key sequence means no shortcut.
QAction* item(QMenu& menu, const QString& caption, const QKeySequence& shortcut = {})
{
    QAction* action = menu.addAction(caption);
    action->setShortcut(shortcut);
    return action;
}

QAction* checkItem(QMenu& menu, const QString& caption, bool checked = true)
{
    QAction* action = item(menu, caption);
    action->setCheckable(true);
    // The starting state is set before the caller gets the action, so no handler connected later
    // hears of it.
    action->setChecked(checked);
    return action;
}

// Turns a table of commands and captions into menu items, in table order, and keeps each command
// beside its action for itemFor to find. The array size is deduced, so a new row needs no other
// change here. Captions are read as Latin-1.
template <typename Command, std::size_t count>
TCommandItems<Command> commandItems(QMenu& menu,
                                    const std::pair<Command, const char*> (&items)[count])
{
    TCommandItems<Command> made;
    for (const auto& [command, caption] : items)
        made += {command, item(menu, QLatin1String(caption))};
    return made;
}

// Qt treats a key shared by two enabled actions of one window as ambiguous and triggers neither,
// so a shortcut given here must not turn up in another menu.
void addFileMenu(QMenuBar& bar, TDesignerActions& a)
{
    QMenu* file = bar.addMenu(QStringLiteral("File"));
    a.newProject = item(*file, QStringLiteral("New Project..."), Qt::CTRL | Qt::Key_N);
    a.projectOptions = item(*file, QStringLiteral("Project Options"));
    a.open = item(*file, QStringLiteral("Open..."), Qt::CTRL | Qt::Key_O);
    a.save = item(*file, QStringLiteral("Save"), Qt::CTRL | Qt::Key_S);
    a.saveAndRun = item(*file, QStringLiteral("Save and Run..."), Qt::CTRL | Qt::Key_T);
    a.cdIcon = item(*file, QStringLiteral("CD Icon..."));
    a.buildDiscImage = item(*file, QStringLiteral("Build Disc Image..."));
    file->addSeparator();
    a.exit = item(*file, QStringLiteral("Exit"), Qt::CTRL | Qt::Key_E);
}

void addEditMenu(QMainWindow& window, QMenuBar& bar, QUndoGroup& undoGroup, TDesignerActions& a)
{
    QMenu* edit = bar.addMenu(QStringLiteral("Edit"));
    a.editMenu = edit;
    // The group keeps undo and redo in step with its active stack: they are enabled only when that
    // stack has something to undo or redo, and their text names the command after the prefix given
    // here.
    a.undo = undoGroup.createUndoAction(edit, QStringLiteral("Undo"));
    a.undo->setShortcuts(QKeySequence::Undo);
    a.redo = undoGroup.createRedoAction(edit, QStringLiteral("Redo"));
    // Ctrl+Y as well, wherever the platform's redo key is another.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Ctrl+Y goes to the end of the list, so the platform's own key stays first and is the one the
    // menu shows. Where redo is only Ctrl+Shift+Z the list becomes two keys; where Ctrl+Y is
    // already in it, nothing is added.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys += QKeySequence(Qt::CTRL | Qt::Key_Y);
    a.redo->setShortcuts(redoKeys);
    // createUndoAction and createRedoAction only make the menu the parent; unlike the actions from
    // item(), these two must be added to it explicitly.
    edit->addAction(a.undo);
    edit->addAction(a.redo);
    edit->addSeparator();
    a.startAction = item(*edit, QStringLiteral("&Start Action"));
    a.clickAction = item(*edit, QStringLiteral("&Click Action"));
    edit->addSeparator();
    a.alignMenu = edit->addMenu(QStringLiteral("Align"));
    const std::pair<TAlignCommand, const char*> aligns[] = {
        {TAlignCommand::ToGrid, "Align to Grid"}, {TAlignCommand::Left, "Align Left"},
        {TAlignCommand::Center, "Align Center"},  {TAlignCommand::Right, "Align Right"},
        {TAlignCommand::Top, "Align Top"},        {TAlignCommand::Middle, "Align Middle"},
        {TAlignCommand::Bottom, "Align Bottom"},
    };
    // The rows become both the menu entries and the lookup list, so reordering the table reorders
    // the menu without changing which command an entry stands for.
    a.aligns = commandItems(*a.alignMenu, aligns);
    a.sizeMenu = edit->addMenu(QStringLiteral("Size"));
    const std::pair<TSizeCommand, const char*> sizes[] = {
        {TSizeCommand::WidthToSmallest, "Width Size to Smallest"},
        {TSizeCommand::WidthToLargest, "Width Size to Largest"},
        {TSizeCommand::WidthToValue, "Width Size to Value"},
        {TSizeCommand::HeightToSmallest, "Height Size to Smallest"},
        {TSizeCommand::HeightToLargest, "Height Size to largest"},
        {TSizeCommand::HeightToValue, "Height Size to  Value"},
    };
    a.sizes = commandItems(*a.sizeMenu, sizes);
    edit->addSeparator();
    a.copy = item(*edit, QStringLiteral("Copy"), Qt::CTRL | Qt::Key_C);
    a.paste = item(*edit, QStringLiteral("Paste"), Qt::CTRL | Qt::Key_V);
    // Plain Delete is not set here; addDesignSurfaceKeys binds it for the design area alone.
    a.deleteObjects = item(*edit, QStringLiteral("Delete"), Qt::CTRL | Qt::Key_Delete);
    a.clear = item(*edit, QStringLiteral("Clear"));
    edit->addSeparator();
    a.bringToFront = item(*edit, QStringLiteral("Bring to Front"));
    a.sendToBack = item(*edit, QStringLiteral("Send to Back"));
    a.lock = item(*edit, QStringLiteral("Lock"), Qt::CTRL | Qt::Key_L);
    // Made with item() and not checkItem(), whose default would start it checked.
    a.lock->setCheckable(true);
    // Ctrl+N stays with "New Project...".
    a.clone = item(*edit, QStringLiteral("Clone"), Qt::CTRL | Qt::Key_D);
    // Has no key of its own in the menu; the platform's select-all key reaches it through
    // addDesignSurfaceKeys.
    a.selectAll = item(*edit, QStringLiteral("Select All"));
    // The nudges have no menu entry; the window carries their keys.
    const std::tuple<TNudge, const char*, QKeyCombination> nudges[] = {
        {TNudge::CtrlUp, "CtrlUp", Qt::CTRL | Qt::Key_Up},
        {TNudge::CtrlDown, "CtrlDown", Qt::CTRL | Qt::Key_Down},
        {TNudge::CtrlRight, "CtrlRight", Qt::CTRL | Qt::Key_Right},
        {TNudge::CtrlLeft, "CtrlLeft", Qt::CTRL | Qt::Key_Left},
        {TNudge::ShiftUp, "ShiftUp", Qt::SHIFT | Qt::Key_Up},
        {TNudge::ShiftDown, "ShiftDown", Qt::SHIFT | Qt::Key_Down},
        {TNudge::ShiftRight, "ShiftRight", Qt::SHIFT | Qt::Key_Right},
        {TNudge::ShiftLeft, "ShiftLeft", Qt::SHIFT | Qt::Key_Left},
    };
    for (const auto& [command, name, key] : nudges) {
        // The window as parent owns the action, but that alone does not make its key work.
        auto* nudge = new QAction(QLatin1String(name), &window);
        nudge->setShortcut(key);
        // A shortcut is active only for an action added to a widget. Without this call the arrows
        // would do nothing, as the nudges are in no menu.
        window.addAction(nudge);
        a.nudges += {command, nudge};
    }
}

void addPageMenu(QMenuBar& bar, TDesignerActions& a)
{
    QMenu* page = bar.addMenu(QStringLiteral("Page"));
    a.addPage = item(*page, QStringLiteral("Add Page"));
    a.deletePage = item(*page, QStringLiteral("Delete Page"));
    a.previewPage = item(*page, QStringLiteral("Preview Page..."), Qt::CTRL | Qt::Key_R);
    a.loadFromTemplate = item(*page, QStringLiteral("Load From Template..."));
}

void addViewMenu(QMenuBar& bar, TDesignerActions& a)
{
    QMenu* view = bar.addMenu(QStringLiteral("View"));
    // The five entries start checked, but nothing is shown or hidden here; the panels have to
    // match this state when the window opens.
    a.viewToolbar = checkItem(*view, QStringLiteral("Toolbar"));
    a.viewObjects = checkItem(*view, QStringLiteral("Objects"));
    a.viewStatusbar = checkItem(*view, QStringLiteral("Statusbar"));
    a.viewPropertyEditor = checkItem(*view, QStringLiteral("Property Editor"));
    a.viewObjectTemplates = checkItem(*view, QStringLiteral("Object Templates"));
}

void addOptionMenu(QMenuBar& bar, TDesignerActions& a)
{
    QMenu* option = bar.addMenu(QStringLiteral("Option"));
    // These five are switches that start checked, while the four after the separator are plain
    // commands.
    a.displayGrid = checkItem(*option, QStringLiteral("Display Grid"));
    a.snapToGrid = checkItem(*option, QStringLiteral("Snap To Grid"));
    a.keepInForm = checkItem(*option, QStringLiteral("KeepInForm"));
    a.designSound = checkItem(*option, QStringLiteral("Design Sound"));
    a.designHint = checkItem(*option, QStringLiteral("Design Hint"));
    option->addSeparator();
    a.gridSize = item(*option, QStringLiteral("Grid Size"));
    a.gridColor = item(*option, QStringLiteral("Grid Color"));
    a.backColor = item(*option, QStringLiteral("Back Color"));
    a.designColor = item(*option, QStringLiteral("Design Color"));
}

void addToolsMenu(QMenuBar& bar, TDesignerActions& a)
{
    QMenu* tools = bar.addMenu(QStringLiteral("Tools"));
    a.pageTemplateGroup = item(*tools, QStringLiteral("Page Template Group..."));
    QMenu& group = *tools->addMenu(QStringLiteral("Object Template Group"));
    // The values fill TObjectTemplateActions in the order its fields are declared. All five have
    // the same type, so a swapped pair would still compile and put a command under the wrong
    // caption. A braced list is evaluated from left to right, so the same order is also that of
    // the menu.
    a.objectTemplateGroup = {
        item(group, QStringLiteral("Insert Template Group...")),
        item(group, QStringLiteral("Delete Template Group...")),
        item(group, QStringLiteral("Add Form BackImage to Template Group")),
        item(group, QStringLiteral("Add Selected Object To Template Group")),
        item(group, QStringLiteral("Delete Template Group Item")),
    };
}

void addHelpMenu(QMenuBar& bar, TDesignerActions& a)
{
    QMenu* help = bar.addMenu(QStringLiteral("Help"));
    // The key is the platform's own one for help, F1 on Windows for example.
    a.help = item(*help, QStringLiteral("Quillmere &Help"), QKeySequence::HelpContents);
    a.technicSupport = item(*help, QStringLiteral("Technic Support"));
    a.homePage = item(*help, QStringLiteral("&Home Page"));
    a.whatsNew = item(*help, QStringLiteral("What's new"));
    help->addSeparator();
    a.about = item(*help, QStringLiteral("A&bout"));
    a.templateConversion = item(*help, QStringLiteral("Template"));
    // The action exists and its field is set, but the menu does not show it until someone makes it
    // visible.
    a.templateConversion->setVisible(false);
}

} // namespace

// Gives the design area its own actions that pass their trigger on to the menu commands, so each
// command still has one handler. Separate actions are needed because the shortcut context belongs
// to the whole action and cannot differ between two of its keys. The delete and select-all fields
// must already be set, since they are dereferenced here.
void addDesignSurfaceKeys(QWidget& designArea, const TDesignerActions& actions)
{
    const std::pair<QKeySequence, QAction*> keys[] = {
        {QKeySequence(Qt::Key_Delete), actions.deleteObjects},
        {QKeySequence::SelectAll, actions.selectAll},
    };
    for (const auto& [key, command] : keys) {
        auto* action = new QAction(command->text(), &designArea);
        action->setShortcut(key);
        // Limits the key to the time when the design area or one of its children has the focus;
        // the default context would cover the whole window.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        designArea.addAction(action);
        // The new action is the sender and the menu's action the receiver, so the connection ends
        // by itself when either is destroyed.
        QObject::connect(action, &QAction::triggered, command, &QAction::trigger);
    }
}

TDesignerActions createDesignerMenus(QMainWindow& window, QUndoGroup& undoGroup)
{
    // The empty braces set every pointer to null, so a field that no function below fills can be
    // told from a real action.
    TDesignerActions actions{};
    // menuBar() creates the bar if the window has none yet, so there is always one to dereference.
    QMenuBar& bar = *window.menuBar();
    addFileMenu(bar, actions);
    // The order of these calls is the order of the menus on the bar, which is why this one is made
    // between File and Edit. It is left empty here.
    actions.objectsMenu = bar.addMenu(QStringLiteral("Objects"));
    addEditMenu(window, bar, undoGroup, actions);
    addPageMenu(bar, actions);
    addViewMenu(bar, actions);
    addOptionMenu(bar, actions);
    addToolsMenu(bar, actions);
    addHelpMenu(bar, actions);
    // The struct holds plain pointers and owns nothing; copies of it refer to the same actions,
    // which live as long as their menus or the window.
    return actions;
}
