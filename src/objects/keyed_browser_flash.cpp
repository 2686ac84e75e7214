/*
 * Writes and reads the blocks of browser and Flash objects, each with two key tables built from
 * one template: one for the placeholder, one for the real control. Writing takes the placeholder
 * only. Reading makes the real control when the settings ask for it, and falls back to a
 * placeholder when none can be made. Either way the keys are applied first and Loaded() is called
 * last, on a control that already has its properties.
 */
#include "keyed_browser_flash.h"

#include "browser_objects.h"
#include "flash_objects.h"
#include "keyed_common_keys.h"
#include "platform/stored_path.h"

namespace {

// For the placeholder and the real browser alike.
template <class T> TKeyedTable<T> browserKeys(const TPropTable& properties)
{
    // The constructor throws unless the properties belong to T itself, so each class needs a table
    // of its own although the keys are the same. The calls below set the order in which the keys
    // are written.
    TKeyedTable<T> t(properties);
    t.name("  Name = ");
    t.key("  Files = ", "Files", stringKey());
    t.key("  Style = ", "Style", stringKey());
    addPlaceKeys(t, "  Left = ", "  Top = ", "  Width = ", "  Height = ");
    t.key("  CommentName = ", "CommentName", stringKey());
    return t;
}

// For the placeholder and the real Flash control alike.
template <class T> TKeyedTable<T> flashKeys(const TPropTable& properties)
{
    // Loop is read leniently: any text the truth codec does not take as true gives false, never an
    // error.
    TKeyedTable<T> t(properties);
    t.name("  Name = ");
    t.key("  Movie = ", "Movie", stringKey());
    t.key("  Loop = ", "Loop", truthKey());
    addPlaceKeys(t, "  Left = ", "  Top = ", "  Width = ", "  Height = ");
    t.key("  CommentName = ", "CommentName", stringKey());
    return t;
}

const TKeyedTable<TMyPHtmlG>& placeholderBrowserKeys()
{
    // Built on first use and kept. The key table holds a reference to the property table, not a
    // copy, so that table has to live as long.
    static const TKeyedTable<TMyPHtmlG> table = browserKeys<TMyPHtmlG>(pHtmlTable());
    return table;
}

const TKeyedTable<TMyHtmlG>& realBrowserKeys()
{
    static const TKeyedTable<TMyHtmlG> table = browserKeys<TMyHtmlG>(htmlTable());
    return table;
}

const TKeyedTable<TMyPFlash>& placeholderFlashKeys()
{
    static const TKeyedTable<TMyPFlash> table = flashKeys<TMyPFlash>(pFlashTable());
    return table;
}

const TKeyedTable<TMyShockwaveFlash>& realFlashKeys()
{
    static const TKeyedTable<TMyShockwaveFlash> table = flashKeys<TMyShockwaveFlash>(flashTable());
    return table;
}

std::unique_ptr<TMHtml> makeBrowser(const TBlockReadSettings& settings)
{
    // The hook's plain pointer passes into the unique_ptr, which owns it from here. A hook may
    // return null, which the reader takes as "cannot be made"; without a hook, new never gives
    // null.
    return std::unique_ptr<TMHtml>(settings.makeBrowser ? settings.makeBrowser() : new TMHtml);
}

std::unique_ptr<TMFlash> makeFlash(const TBlockReadSettings& settings)
{
    // Ownership and the null result work as in makeBrowser().
    return std::unique_ptr<TMFlash>(settings.makeFlash ? settings.makeFlash() : new TMFlash);
}

// A placeholder read from the block, showing the caption.
template <class Placeholder, class Component>
std::unique_ptr<QWidget>
placeholderOf(const TObjectBlock& block, const TKeyedTable<Component>& keys,
              const TKeyedReadContext& context, QString Component::*shown, const QString& missing)
{
    auto placeholder = std::make_unique<Placeholder>();
    // Reading comes before the caption, which may show a property just read. If a value is bad,
    // the exception passes on and the unique_ptr deletes the placeholder.
    keys.read(*placeholder, block, context);
    // With nothing missing, a block holding "Files = a.htm" gets the caption "a.htm"; otherwise
    // the message takes its place, while the property keeps what was read.
    placeholder->setCaption(missing.isEmpty() ? (*placeholder).*shown : missing);
    placeholder->Loaded();
    return placeholder;
}

} // namespace

QString writeBrowserBlock(TMyPHtmlG& browser, const TBlockWriteSettings& settings)
{
    return placeholderBrowserKeys().writeBlock(browser, QStringLiteral("TMPHtml"), settings);
}

std::unique_ptr<QWidget> readBrowserBlock(const TObjectBlock& block,
                                          const TKeyedReadRequest& request)
{
    // With a drop point the control goes there, and the block's Name, Left and Top are skipped;
    // Width and Height still apply.
    const TKeyedReadContext context = readContext(request);
    QString missing;
    if (request.settings.realEmbeddedControls) {
        // Only a null control leads on to the placeholder. A value that cannot be read throws out
        // of this function and is not retried with a placeholder.
        if (std::unique_ptr<TMHtml> browser = makeBrowser(request.settings)) {
            realBrowserKeys().read(*browser, block, context);
            browser->Loaded();
            return browser;
        }
        // Set only after a failed attempt, so an empty text tells placeholderOf() to show the page
        // instead.
        missing = QStringLiteral("Please Install Internet Explorer 6 or later. ");
    }
    return placeholderOf<TMPHtml>(block, placeholderBrowserKeys(), context, &TMyPHtmlG::Files,
                                  missing);
}

QString writeFlashBlock(TMyPFlash& flash, const TBlockWriteSettings& settings)
{
    // The class name has to match the one in the reader table of keyedReaderOf(), or the written
    // block would find no reader.
    return placeholderFlashKeys().writeBlock(flash, QStringLiteral("TMPFlash"), settings);
}

std::unique_ptr<QWidget> readFlashBlock(const TObjectBlock& block, const TKeyedReadRequest& request)
{
    const TKeyedReadContext context = readContext(request);
    QString missing;
    if (request.settings.realEmbeddedControls) {
        if (std::unique_ptr<TMFlash> flash = makeFlash(request.settings)) {
            realFlashKeys().read(*flash, block, context);
            // The stored path is resolved against the picture folder before Loaded(), so the
            // control starts with the resolved one. An empty path is left empty. The placeholder
            // below keeps the path as stored, both for its caption and for writing it back
            // unchanged.
            if (!flash->Movie.isEmpty())
                flash->Movie = resolveStoredPath(context.pictureFolder, flash->Movie);
            flash->Loaded();
            return flash;
        }
        missing = QStringLiteral("Please install Flash.");
    }
    return placeholderOf<TMPFlash>(block, placeholderFlashKeys(), context, &TMyPFlash::Movie,
                                   missing);
}
