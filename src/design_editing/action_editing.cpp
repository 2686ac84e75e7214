/*
 * Runs the action editor for a page's start action or an object's click action and stores the
 * outcome as an undoable command. Both paths load the dialog with the present setting and the
 * context from actionContext, stop if it is cancelled, and hand a command to pushIfChanging. The
 * page or object is not written here directly; the change goes through the document's undo stack.
 */
#include "action_editing.h"

#include "design_core/designer_document.h"
#include "design_core/object_properties.h"
#include "design_core/object_properties_command.h"
#include "design_core/start_action_command.h"

#include "objects/class_registry.h"
#include "objects/object_kinds.h"
#include "services/dialog_service.h"
#include "services/message_service.h"
#include "storage/page_record.h"
#include "valuenames/value_names.h"

namespace {

template <class Command> void pushIfChanging(TDesignerDocument& document, std::unique_ptr<Command> command)
{
    // OK without a change leaves the project unmodified.
    if (command->changesAnything())
        document.undoStack().push(command.release());
}

// Bevels, media players and slide shows keep their own file apart from the
// click target.
QString clickTargetPath(const QWidget& object)
{
    // The class info is used without a null check, so hasClickAction must have accepted the object
    // first; editClickAction keeps that order.
    const TClassInfo* info = TClassRegistry::instance().of(object);
    return info->table().find(QStringLiteral("ClickFiles")) ? QStringLiteral("ClickFiles")
                                                           : QStringLiteral("Files");
}

bool hasClickAction(const QWidget& object)
{
    const TObjectKind kind = kindOf(object);
    // The three kinds are refused whatever their property table holds; an object of an
    // unregistered class has no info and is refused as well.
    const TClassInfo* info = TClassRegistry::instance().of(object);
    return kind != kindBrowser && kind != kindFlash && kind != kindAvi && info &&
           info->table().find(QStringLiteral("ClickAction"));
}

} // namespace

TActionContext actionContext(const TDesignerDocument& document, const A_CForm& page)
{
    // The last value is true for tab names that begin with "SUB" in either case: "sub2" gives
    // true, "Page1" false.
    return {document.pages().subPageNames, page.MediaObjectNames,
            page.TabName.startsWith(u"SUB", Qt::CaseInsensitive)};
}

void editStartAction(TStartAction& editor, TDesignerDocument& document, A_CForm& page)
{
    // The page stores the close flag as text, so it is converted on the way in and back again with
    // truthToText when the command is made.
    editor.load(TStartAction::Mode::Start,
                {page.StartAction, page.Files, page.Parameter, textToTruth(page.Closeb)},
                actionContext(document, page));
    if (!execDialog(editor))
        return;
    const TActionSetting chosen = editor.setting();
    pushIfChanging(document, std::make_unique<TStartActionCommand>(
                                 page, TStoredStartAction{chosen.action, chosen.target,
                                                          chosen.parameter,
                                                          truthToText(chosen.close)}));
}

void editClickAction(TStartAction& editor, TDesignerDocument& document, QWidget& object,
                     const A_CForm& page)
{
    if (!hasClickAction(object)) {
        showInformation(QStringLiteral("Browser,Flash do not Action!"));
        return;
    }
    // Chosen once and used for both reading and writing, so the new target returns to the property
    // it came from.
    const QString targetPath = clickTargetPath(object);
    editor.load(TStartAction::Mode::Click,
                {objectPropertyText(object, QStringLiteral("ClickAction")),
                 objectPropertyText(object, targetPath),
                 objectPropertyText(object, QStringLiteral("Parameter")),
                 objectPropertyIsTrue(object, QStringLiteral("Close"))},
                actionContext(document, page));
    if (!execDialog(editor))
        return;
    const TActionSetting chosen = editor.setting();
    // The four properties travel in one command, so a single undo restores them together. Close is
    // written as an identifier, the others as strings.
    pushIfChanging(document,
                   std::make_unique<TObjectPropertiesCommand>(
                       QStringLiteral("Click Action"), object,
                       std::vector<TDfmProperty>{
                           {QStringLiteral("ClickAction"), TDfmValue::fromString(chosen.action)},
                           {targetPath, TDfmValue::fromString(chosen.target)},
                           {QStringLiteral("Parameter"), TDfmValue::fromString(chosen.parameter)},
                           {QStringLiteral("Close"),
                            TDfmValue::fromIdentifier(truthToText(chosen.close))}}));
}
