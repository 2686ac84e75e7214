/*
 * Dispatches keyed blocks to the functions of their kind. Writing starts from a live control and
 * goes by its kind, through a switch; reading starts from text and goes by the class name, through
 * a table of function pointers. The kind test, the writing switch and the table each list the same
 * seven kinds, so a new kind has to be added to all three.
 */
#include "keyed_blocks.h"

#include "controls/my_ascroll_text.h"
#include "controls/my_media_player.h"
#include "controls/my_memo.h"
#include "controls/my_pflash.h"
#include "controls/my_phtml.h"
#include "controls/my_rich_text_box.h"
#include "controls/my_slide_show.h"
#include "keyed_browser_flash.h"
#include "keyed_media.h"
#include "keyed_memo.h"
#include "keyed_rich_text.h"
#include "keyed_scroll_text.h"

#include <array>

namespace {

struct KeyedClass {
    const char* className;
    TKeyedReader read;
};

// The size is spelled out and has to grow with the list. Names must be unique, as the search stops
// at the first match.
constexpr std::array<KeyedClass, 7> keyedClasses{{
    {"TMMemo", readMemoBlock},
    {"TMRichTextBox", readRichTextBlock},
    {"TMScrollText", readScrollTextBlock},
    {"TMMediaPlayer", readMediaPlayerBlock},
    {"TMSlideShow", readSlideShowBlock},
    {"TMPFlash", readFlashBlock},
    {"TMPHtml", readBrowserBlock},
}};

} // namespace

bool isKeyedKind(TObjectKind kind)
{
    switch (kind) {
    case kindMemo:
    case kindRichText:
    case kindScrollText:
    case kindMediaPlayer:
    case kindSlideShow:
    case kindFlash:
    case kindBrowser:
        return true;
    default:
        return false;
    }
}

QString writeKeyedBlock(QWidget& control, TObjectKind kind, const TBlockWriteSettings& settings)
{
    // The casts are unchecked, so the kind must be the control's own; a wrong one is undefined
    // behaviour. They also need the complete control classes, hence the includes of their headers.
    switch (kind) {
    case kindMemo:
        return writeMemoBlock(static_cast<TMyMemo&>(control), settings);
    case kindRichText:
        return writeRichTextBlock(static_cast<TMyRichTextBox&>(control), settings);
    case kindScrollText:
        return writeScrollTextBlock(static_cast<TMyAScrollText&>(control), settings);
    case kindMediaPlayer:
        return writeMediaPlayerBlock(static_cast<TMyMediaPlayer&>(control), settings);
    case kindSlideShow:
        return writeSlideShowBlock(static_cast<TMySlideShow&>(control), settings);
    case kindFlash:
        return writeFlashBlock(static_cast<TMyPFlash&>(control), settings);
    case kindBrowser:
        return writeBrowserBlock(static_cast<TMyPHtmlG&>(control), settings);
    default:
        // A kind that isKeyedKind() refuses gives an empty string, not an error.
        return {};
    }
}

TKeyedReader keyedReaderOf(const QString& className, Qt::CaseSensitivity sensitivity)
{
    // The caller chooses how strict the match is: "tmmemo" finds the memo reader only with
    // Qt::CaseInsensitive.
    for (const KeyedClass& keyed : keyedClasses)
        if (className.compare(QLatin1String(keyed.className), sensitivity) == 0)
            return keyed.read;
    return nullptr;
}
