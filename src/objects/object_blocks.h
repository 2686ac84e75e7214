#pragma once

#include "dfm_document.h"
#include "keyed_pictures.h"
#include "platform/picture.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

class QWidget;
class TImage;
class TMHtml;
class TMFlash;

// How the objects of a page (or one object template) are written as blocks
// of text: component text for most kinds, keyed lines for the rest.
struct TBlockWriteSettings {
    QString baseFolder;          // pictures of keyed blocks are saved under it
    QString prefix;              // the page's TabName; empty for object templates
    bool objectTemplate = false; // no blank-caption step; any plain picture control is written
    // Object templates of a ScrollText: its background and texture pictures
    // are saved in an "Images" folder here (the template's folder) instead,
    // and its graphic comment under the base folder without prefix or suffix.
    QString templateFolder;
    // Where the block writers put the picture files their lines name; the
    // two functions below point it at their result.
    TPictureFiles* neededPictures = nullptr;
};

// Blocks of text and the picture files they name, which the caller writes.
struct TWrittenBlocks {
    QString text;
    TPictureFiles pictures;
};

// The block of one control, lines joined by CR LF and ending in "end";
// empty for a control that is not stored.
TWrittenBlocks objectBlockText(QWidget& control, TBlockWriteSettings settings);

// The blocks of every child control of a page window, in child order, each
// followed by CR LF.
TWrittenBlocks pageObjectsText(QWidget& page, TBlockWriteSettings settings);

// The same in two steps: what the blocks hold is taken from the controls,
// a component block as the bytes of its component text (the text of keyed
// blocks at once); the page's text is made of that later, with no control
// needed, so on any thread.
struct TPageBlocksDraft {
    std::vector<std::variant<QString, QByteArray>> blocks;
    TPictureFiles pictures;
};
TPageBlocksDraft draftPageObjects(QWidget& page, TBlockWriteSettings settings);
QString draftText(const TPageBlocksDraft& draft);

enum class TBlockReader { Designer, Player, PageTemplate };

// Makes one of the player's real embedded controls; returning null stands
// for a control that cannot be created, and the placeholder takes its place.
using TMakeBrowser = std::function<TMHtml*()>;
using TMakeFlash = std::function<TMFlash*()>;

struct TBlockReadSettings {
    TBlockReader reader = TBlockReader::Player;
    QString pictureFolder;             // keyed picture paths are joined to it
    QString mediaPictureFolder;        // when set, MediaPlayer and SlideShow pictures instead
    bool realEmbeddedControls = false; // real browser and Flash controls
    bool upgrade = false;              // the page's version is not "7"
    QString templateGroupFolder;       // when set, ScrollText background and texture pictures
    TMakeBrowser makeBrowser;          // empty: a plain TMHtml
    TMakeFlash makeFlash;              // empty: a plain TMFlash
};

// Where the reader hands what it read.
class TObjectReadSink {
public:
    virtual ~TObjectReadSink() = default;
    // The page's background picture control; freed after the call.
    virtual void backImageRead(TImage& backImage) = 0;
    // The page icon, when its picture is not empty.
    virtual void pageIconRead(const TPicture& icon) = 0;
    // An object that was read and made a child of the page window.
    virtual void objectRead(QWidget& object) = 0;
};

// Reads every block of the lines onto the page window. Throws TDfmError
// naming the block and the key or line on malformed input; objects of
// blocks read before the fault stay on the page, so callers that must not
// half-apply read onto a window of their own first.
void readPageObjects(const QStringList& lines, QWidget& page, const TBlockReadSettings& settings,
                     TObjectReadSink& sink);
// The same for the text as stored (unpacked, not decoded): lines split at
// CR LF, CR or LF, each string decoded once where it is read.
void readPageObjectText(QByteArrayView storedText, QWidget& page,
                        const TBlockReadSettings& settings, TObjectReadSink& sink);

// The template-drop variant: the one block of an object template, placed at
// the given point; neither the stored name nor (but for media players and
// slide shows) the stored position is kept. Returns the new child, unnamed;
// for a back image template (class TImage) it is the picture control, which
// the caller takes the picture from and frees.
QWidget* readDroppedObject(const QStringList& lines, QWidget& page, QPoint at,
                           const TBlockReadSettings& settings);
