/*
 * Runs what a page start or a click asks for: runAction() clears the page's earlier result, then
 * either lets the button's role decide or dispatches the named action to its handler. Handlers
 * report back through fields of the page, such as Accepted and NextPage, and by closing it.
 * Whatever they set is set before close(), so that code run by the closing already sees it. Files
 * are reached through the session's filePath(), where an empty result means stop without a further
 * message.
 */
#include "action_runner.h"

#include "action_names.h"
#include "auto_run_form.h"
#include "controls/media_operations.h"
#include "controls/my_media_player.h"
#include "object_access.h"
#include "objects/object_kinds.h"
#include "services/application_windows.h"
#include "services/message_service.h"
#include "services/refusal_notice.h"
#include "services/shell_service.h"
#include "services/web_address.h"
#include "player_session.h"
#include "storage/page_list.h"
#include "submit_check.h"

#include <QFileInfo>

namespace {

// An exit page that neither stays for a time nor waits for a click. On such a page Ok and Cancel
// answer whether to leave, which turns their effect around in runRole().
bool isExitPageWithoutWaiting(const TAutoRunForm& page)
{
    return page.kind() == TPageKind::Exit && page.page.Staytime <= 0 && !page.page.ClickContinue;
}

void endPlayerWith(TAutoRunForm& page)
{
    page.close();
    page.session()->end();
}

// Ok closes an ordinary page and Cancel ends the player; on an exit page without waiting it is Ok
// that ends the player, while Cancel only closes the page. A role that matches none of the three
// does nothing.
void runRole(TAutoRunForm& page, const QString& role)
{
    if (role.compare(u"Ok", Qt::CaseInsensitive) == 0) {
        page.Accepted = true;
        if (isExitPageWithoutWaiting(page)) {
            page.ExitConfirmed = true;
            endPlayerWith(page);
        } else {
            page.close();
        }
    } else if (role.compare(u"Cancel", Qt::CaseInsensitive) == 0) {
        if (!isExitPageWithoutWaiting(page)) {
            endPlayerWith(page);
        } else {
            page.ExitConfirmed = false;
            page.close();
        }
    } else if (role.compare(u"Submit", Qt::CaseInsensitive) == 0) {
        // The page's own wrongSubmissions goes into the check at each attempt. An outcome other
        // than ClosePage and EndPlayer leaves the page open, with Accepted as the check decided.
        const TSubmitResult result = runSubmitCheck(page.pageObjects(), page.wrongSubmissions);
        page.Accepted = result.accepted;
        if (result.outcome == TSubmitOutcome::ClosePage)
            page.close();
        else if (result.outcome == TSubmitOutcome::EndPlayer)
            endPlayerWith(page);
    }
}

void showFileError()
{
    messageService().show(QStringLiteral("This appointed file not fond."), QStringLiteral("ERROR"),
                          TMessageIcon::Error, TMessageButtons::Ok);
}

// Called once an action has gone through, so that a failed one leaves the page open even with the
// flag set.
void closeStep(TAutoRunForm& page, bool closeFlag)
{
    if (!closeFlag)
        return;
    page.Accepted = true;
    page.close();
}

// A file or folder that could not be opened is told, and the page stays.
bool openOrTell(const QString& path, const QString& parameters, const QString& storedName)
{
    if (shellService().open(path, parameters))
        return true;
    tellRefused(notOpenedNotice(storedName));
    return false;
}

// An empty path was refused by the session, which told the visitor.
void openFile(TAutoRunForm& page, const TActionRequest& request)
{
    const QString path = page.session()->filePath(request.target);
    if (path.isEmpty())
        return;
    // Anything but an existing file is judged by its stored name: with a dot, as in
    // "Docs\Manual.pdf", it is taken for a missing file; without one, as in "Docs\Manual", for a
    // folder. A folder is opened without the parameter, and the page stays whatever the close flag
    // says.
    if (QFileInfo(path).isFile()) {
        if (openOrTell(path, request.parameter, request.target))
            closeStep(page, request.closeFlag);
    } else if (request.target.contains(u'.')) {
        showFileError();
    } else {
        openOrTell(path, QString(), request.target);
    }
}

// A missing file and a refused print are told in different ways, and both return before
// closeStep(), so the page stays.
void printFile(TAutoRunForm& page, const TActionRequest& request)
{
    const QString path = page.session()->filePath(request.target);
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        showFileError();
        return;
    }
    if (!shellService().print(path)) {
        tellRefused(notOpenedNotice(request.target));
        return;
    }
    closeStep(page, request.closeFlag);
}

void browseFolder(TAutoRunForm& page, const TActionRequest& request)
{
    const QString path = page.session()->filePath(request.target);
    // No look at the disk first: the shell service's answer alone decides between closing and
    // telling.
    if (!path.isEmpty() && openOrTell(path, QString(), request.target))
        closeStep(page, request.closeFlag);
}

// Only web and mail addresses: a local path or another scheme would start
// a program of this computer.
void openAddress(TAutoRunForm& page, const QString& address, bool closeFlag)
{
    // The parsed address is what gets opened, not the stored text, so that what was checked and
    // what is run are the same.
    const std::optional<QUrl> url = webOrMailAddress(address);
    if (!url) {
        tellRefused(notAnAddressNotice(address));
        return;
    }
    if (!shellService().openAddress(*url)) {
        tellRefused(notOpenedNotice(address));
        return;
    }
    closeStep(page, closeFlag);
}

void showSubPage(TAutoRunForm& page, const TActionRequest& request)
{
    if (request.origin == TActionOrigin::PageStart)
        return; // the start chains show such pages
    const TPageList& pages = page.session()->pages();
    for (int i = 0; i < pages.count(); ++i) {
        // NextPage gets the list's spelling of the name, not the request's. A target that matches
        // no page changes nothing, and the page stays open.
        if (pages.at(i).PageName.compare(request.target, Qt::CaseInsensitive) == 0) {
            page.Accepted = false;
            page.NextPage = pages.at(i).PageName;
            page.close();
            return;
        }
    }
}

void showMessage(TAutoRunForm& page, const TActionRequest& request)
{
    // There may be no main page yet; the message then has an empty title.
    const TAutoRunForm* mainPage = page.session()->mainPage();
    messageService().show(request.target, mainPage ? mainPage->windowTitle() : QString(),
                          TMessageIcon::Information, TMessageButtons::Ok);
    closeStep(page, request.closeFlag);
}

// Works as a switch: a request whose player is already playing stops it, even if it names another
// sound, and the next request starts the sound. The file must exist in both cases, since that is
// checked first.
void playSound(TAutoRunForm& page, const TActionRequest& request)
{
    const QString path = page.session()->filePath(request.target);
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        showFileError();
        return;
    }
    if (!request.soundPlayer)
        return;
    if (request.soundPlayer->isPlaying())
        request.soundPlayer->stopAndClose();
    else
        request.soundPlayer->playFile(path);
}

void stopSound(const TActionRequest& request)
{
    if (request.soundPlayer && request.soundPlayer->isPlaying())
        request.soundPlayer->stopAndClose();
}

void stopAllSound(TAutoRunForm& page, const TActionRequest& request)
{
    // The request's own player is stopped separately, as it need not be one of the two that belong
    // to a page window. The loop then goes through the listed pages and skips those without a
    // window.
    stopSound(request);
    TPlayerSession& session = *page.session();
    for (int i = 0; i < session.pages().count(); ++i) {
        TAutoRunForm* window = session.pageWindowByName(session.pages().at(i).PageName);
        if (!window)
            continue;
        for (THiddenSoundPlayer* player : {&window->clickSoundPlayer, &window->startSoundPlayer})
            if (player->isPlaying())
                player->stopAndClose();
    }
}

// A media player takes part only when the file it plays is there.
bool mayRunMedia(const TAutoRunForm& page, const QWidget& object)
{
    // Objects of other types, such as slide shows, always take part.
    const auto* player = qobject_cast<const TMyMediaPlayer*>(&object);
    if (!player)
        return true;
    return !player->Files.isEmpty() && QFileInfo::exists(page.session()->filePath(player->Files));
}

// Does not stop at the first match: if two objects on the page share the target name, both run the
// operation. An object that lacks the operations interface, or whose file is missing, is passed
// over without a message.
void runMediaOperation(TAutoRunForm& page, const QString& target, TMediaOperation operation)
{
    for (QWidget* object : page.pageObjects()) {
        const TObjectKind kind = kindOf(*object);
        if (kind != kindMediaPlayer && kind != kindSlideShow)
            continue;
        if (commentNameOf(*object).compare(target, Qt::CaseInsensitive) != 0)
            continue;
        auto* media = dynamic_cast<TMediaOperations*>(object);
        if (media && mayRunMedia(page, *object))
            media->runMediaOperation(operation);
    }
}

// On a sub page the close flag decides how far the exit goes: without it only this page closes,
// with it QuitAll is set and the main page closes too. On other kinds of page the flag has no
// effect.
void exitPage(TAutoRunForm& page, bool closeFlag)
{
    page.Accepted = true;
    // The main page and the kind are read before close(), so that nothing is asked of the page
    // once it has closed.
    TAutoRunForm* mainPage = page.session()->mainPage();
    const bool onSubPage = page.kind() == TPageKind::Sub;
    if (onSubPage) {
        // A page named earlier as the main page's next one must not follow after this exit.
        if (mainPage)
            mainPage->NextPage.clear();
        page.QuitAll = closeFlag;
    }
    page.close();
    // After the sub page, so that the page on top goes first.
    if (onSubPage && closeFlag && mainPage)
        mainPage->close();
}

// The switch has no default, so that a compiler can warn when a new action is added to the enum
// without a case here.
void dispatch(TAutoRunForm& page, TActionId action, const TActionRequest& request)
{
    switch (action) {
    case TActionId::OpenFile:
        return openFile(page, request);
    case TActionId::VisitWebsite:
        return openAddress(page, request.target, request.closeFlag);
    case TActionId::BrowseCdFolder:
        return browseFolder(page, request);
    case TActionId::SendEmail:
        // The stored target is a bare address; with "mailto:" in front it passes the same check as
        // a website, and a refusal shows it with that prefix.
        return openAddress(page, QStringLiteral("mailto:") + request.target, request.closeFlag);
    case TActionId::PrintFile:
        return printFile(page, request);
    case TActionId::ShowSubPage:
        return showSubPage(page, request);
    case TActionId::ShowMessage:
        return showMessage(page, request);
    case TActionId::PlaySound:
        return playSound(page, request);
    case TActionId::StopSound:
        return stopSound(request);
    case TActionId::StopAllSound:
        return stopAllSound(page, request);
    case TActionId::Play:
        return runMediaOperation(page, request.target, TMediaOperation::Play);
    case TActionId::Stop:
        return runMediaOperation(page, request.target, TMediaOperation::Stop);
    case TActionId::Pause:
        return runMediaOperation(page, request.target, TMediaOperation::Pause);
    case TActionId::Previous:
        return runMediaOperation(page, request.target, TMediaOperation::Previous);
    case TActionId::Next:
        return runMediaOperation(page, request.target, TMediaOperation::Next);
    case TActionId::FirstBack:
        return runMediaOperation(page, request.target, TMediaOperation::FirstBack);
    case TActionId::LastStep:
        return runMediaOperation(page, request.target, TMediaOperation::LastStep);
    case TActionId::FullScreen:
        return runMediaOperation(page, request.target, TMediaOperation::FullScreen);
    case TActionId::Minimize:
        // Acts on the whole application; the page stays open and the close flag is not looked at.
        return minimiseApplication();
    case TActionId::Exit:
        return exitPage(page, request.closeFlag);
    case TActionId::None:
    case TActionId::Unknown:
        return;
    }
}

} // namespace

void runAction(TAutoRunForm& page, const TActionRequest& request)
{
    // Cleared before anything can return, preview included, so that no caller takes the result of
    // an earlier action for this one. QuitAll and ExitConfirmed are not reset here.
    page.Accepted = false;
    page.NextPage.clear();
    const TActionId action = actionIdOf(request.action);
    if (page.session()->previewMode()) {
        // A name the player does not know is Unknown, not None, so it brings up the notice as
        // well.
        if (action != TActionId::None)
            showInformation(
                QStringLiteral("The Start Action or Click Action  is disabled at design time!"));
        return;
    }
    // Any other role wins over the action, which is then not run at all. An empty role is not
    // "Normal" either: it goes to runRole(), matches nothing there, and the click has no effect.
    if (request.role.compare(u"Normal", Qt::CaseInsensitive) != 0)
        runRole(page, request.role);
    else
        dispatch(page, action, request);
}
