#include "browser_commands.h"

#include "action_names.h"
#include "action_runner.h"
#include "auto_run_form.h"
#include "player_session.h"

namespace {

// The part after the last backslash, split at its last "=" into the
// command and its argument as written.
struct TCommandText {
    QString command;
    QString argument;
};

TCommandText splitCommand(const QString& target)
{
    const QString text = target.mid(target.lastIndexOf(u'\\') + 1);
    // Splitting at the last sign means that "A=b=c" gives the command "A=b" and the argument "c".
    const qsizetype equals = text.lastIndexOf(u'=');
    if (equals < 0)
        return {text, QString()};
    return {text.left(equals), text.mid(equals + 1)};
}

// Arguments are disc paths written with "/", which the actions take with
// backslashes. A web address keeps its "/": with backslashes no browser here
// opens it.
QString argumentFor(TActionId action, const QString& written)
{
    if (action == TActionId::VisitWebsite)
        return written;
    return QString(written).replace(u'/', u'\\');
}

bool takesNoArgument(TActionId action)
{
    // For these actions anything written after "=" is dropped and the target stays empty.
    return action == TActionId::StopSound || action == TActionId::StopAllSound ||
           action == TActionId::Minimize || action == TActionId::Exit;
}

} // namespace

TBrowserNavigation handleBrowserNavigation(TAutoRunForm& page, const QString& target,
                                           bool fromLocalPage)
{
    const QString lastPart = target.mid(target.lastIndexOf(u'\\') + 1);
    if (!lastPart.contains(u"ORDER", Qt::CaseInsensitive))
        return TBrowserNavigation::Proceed;
    if (!fromLocalPage)
        return TBrowserNavigation::Stop;
    const TCommandText text = splitCommand(target);
    const TActionId action = browserCommandAction(text.command);
    if (action == TActionId::None)
        return TBrowserNavigation::Stop;
    const QString argument = argumentFor(action, text.argument);
    if (action != TActionId::Unknown) {
        TActionRequest request;
        request.action = actionName(action);
        request.origin = TActionOrigin::Click;
        request.soundPlayer = &page.clickSoundPlayer;
        // The actions themselves keep paths on the disc and addresses on the web.
        request.target = takesNoArgument(action) ? QString() : argument;
        runAction(page, request);
    }
    return TBrowserNavigation::StopAndReturn;
}
