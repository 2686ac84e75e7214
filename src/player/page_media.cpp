#include "page_media.h"

#include "auto_run_form.h"
#include "controls/my_avi.h"
#include "controls/my_media_player.h"
#include "controls/my_slide_show.h"
#include "services/media_panel_player.h"
#include "player_session.h"

#include <QFileInfo>

namespace {

void prepareClip(TMyAviG& clip, const TPlayerSession& session)
{
    const QString path = session.filePath(clip.Files);
    // An empty name is ruled out first; isFile() also turns down a folder.
    const bool present = !clip.Files.isEmpty() && QFileInfo(path).isFile();
    clip.FileName = present ? path : QString();
    clip.Active = present;
}

// Media panels find their files by themselves; given no base folder they
// find none. A panel whose name leads out of the disc gets none, and the
// session tells the visitor.
QString baseFolderFor(const TPlayerSession& session, const QString& storedName)
{
    return session.staysOnDisc(storedName) ? session.baseFolder() : QString();
}

} // namespace

void preparePageMedia(TAutoRunForm& window)
{
    const TPlayerSession& session = *window.session();
    for (QWidget* object : window.pageObjects()) {
        if (auto* clip = qobject_cast<TMyAviG*>(object))
            prepareClip(*clip, session);
        else if (auto* player = qobject_cast<TMyMediaPlayer*>(object))
            player->prepareForPage(baseFolderFor(session, player->Files));
        else if (auto* show = qobject_cast<TMySlideShow*>(object))
            show->prepareForPage(baseFolderFor(session, show->PicPath));
    }
}

void startPageMedia(TAutoRunForm& window)
{
    for (QWidget* object : window.pageObjects()) {
        if (auto* clip = qobject_cast<TMyAviG*>(object))
            clip->Loaded();
        else if (auto* player = qobject_cast<TMyMediaPlayer*>(object))
            player->openForPage();
    }
}

void stopPageMedia(TAutoRunForm& window)
{
    for (QWidget* object : window.pageObjects()) {
        if (auto* player = qobject_cast<TMyMediaPlayer*>(object)) {
            // Pausing resumes a paused player, and the playing state stays on
            // after a pause: only a player that really plays is paused here.
            if (player->MPlaying &&
                player->mediaPlayer().state() == TMediaPanelPlayer::State::Playing)
                player->runMediaOperation(TMediaOperation::Pause);
        } else if (auto* clip = qobject_cast<TMyAviG*>(object); clip && clip->Active) {
            // Loaded() is the call that also starts a clip, so Active has to be off before it.
            clip->Active = false;
            clip->Loaded();
        }
    }
    // The window holds these two itself, so the loop over its objects does not reach them.
    for (THiddenSoundPlayer* player : {&window.clickSoundPlayer, &window.startSoundPlayer})
        if (player->isPlaying())
            player->stopAndClose();
}
