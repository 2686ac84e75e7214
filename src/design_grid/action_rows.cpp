#include "action_rows.h"

#include "valuenames/kept_texts.h"

namespace {

TActionRowShape shape(const char* fileLabel, TCellKind fileKind, TCellKind closeKind,
                      TCellKind parameterKind = TCellKind::ReadOnly,
                      TPickList filePickList = TPickList::None,
                      TRowPicker filePicker = TRowPicker::None)
{
    return {.hasRows = true,
            .fileLabel = QString::fromLatin1(fileLabel),
            .fileKind = fileKind,
            .filePickList = filePickList,
            .filePicker = filePicker,
            .parameterKind = parameterKind,
            .closeKind = closeKind};
}

// The file row of an action that opens, prints or plays a file: any file
// may be picked.
TActionRowShape fileShape(TCellKind closeKind, TCellKind parameterKind = TCellKind::ReadOnly)
{
    return shape("File", TCellKind::DialogOrTyped, closeKind, parameterKind, TPickList::None,
                 TRowPicker::AnyFile);
}

} // namespace

QString offeredAction(const QString& action)
{
    return actionTextOf(action);
}

bool isSubPageTab(const QString& tabName)
{
    return tabName.startsWith(QStringLiteral("SUB"), Qt::CaseInsensitive);
}

bool isSplashOrExitTab(const QString& tabName)
{
    return tabName == u"SplashPage" || tabName == u"ExitPage";
}

TActionRowShape actionRowShape(const QString& action, bool onSubPage)
{
    using K = TCellKind;
    const QString offered = offeredAction(action);
    if (offered == u"None" || offered == u"Stop Sound" || offered == u"StopAll Sound" ||
        offered == u"Minimize")
        return shape("File", K::ReadOnly, K::ReadOnly);
    if (offered == u"Open File")
        return fileShape(K::Choice, K::Text);
    if (offered == u"Visit Website")
        return shape("Url", K::Text, K::Choice);
    if (offered == u"Browse Cd/Folder")
        return shape("Folder", K::DialogOrTyped, K::Choice, K::ReadOnly, TPickList::None,
                     TRowPicker::Folder);
    if (offered == u"Send Email")
        return shape("Email", K::Text, K::Choice);
    if (offered == u"Print File")
        return fileShape(K::Choice);
    if (offered == u"Play Sound")
        return fileShape(K::ReadOnly);
    if (offered == u"Show SubPage")
        return shape("SubPage", K::Choice, K::ReadOnly, K::ReadOnly, TPickList::SubPages);
    if (offered == u"Show Message")
        return shape("Message", K::Text, K::Choice);
    if (offered == u"Exit")
        return shape("File", K::ReadOnly, onSubPage ? K::Choice : K::ReadOnly);
    static const QStringList mediaActions = {"Play", "Stop",       "Pause",     "Previous",
                                             "Next", "First/Back", "Last/Step", "Full Screen"};
    if (mediaActions.contains(offered))
        return shape("ObjectName", K::ChoiceOrTyped, K::ReadOnly, K::ReadOnly,
                     TPickList::MediaObjects);
    return {};
}
