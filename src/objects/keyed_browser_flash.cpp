#include "keyed_browser_flash.h"

#include "browser_objects.h"
#include "flash_objects.h"
#include "keyed_common_keys.h"
#include "platform/stored_path.h"

namespace {

// For the placeholder and the real browser alike.
template <class T> const TKeyedTable<T>& browserKeys()
{
    static const TKeyedTable<T> table = [] {
        TKeyedTable<T> t;
        addNameKey(t, "  Name = ");
        t.template field<QString>(
            "  Files = ", [](T& b) -> QString& { return b.Files; }, stringKey());
        t.template field<QString>(
            "  Style = ", [](T& b) -> QString& { return b.Style; }, stringKey());
        addPlaceKeys(t, "  Left = ", "  Top = ", "  Width = ", "  Height = ");
        t.template field<QString>("  CommentName = ", commentNameOf<T>, stringKey());
        return t;
    }();
    return table;
}

// For the placeholder and the real Flash control alike.
template <class T> const TKeyedTable<T>& flashKeys()
{
    static const TKeyedTable<T> table = [] {
        TKeyedTable<T> t;
        addNameKey(t, "  Name = ");
        t.template field<QString>(
            "  Movie = ", [](T& f) -> QString& { return f.Movie; }, stringKey());
        t.template field<bool>(
            "  Loop = ", [](T& f) -> bool& { return f.Loop; }, truthKey());
        addPlaceKeys(t, "  Left = ", "  Top = ", "  Width = ", "  Height = ");
        t.template field<QString>("  CommentName = ", commentNameOf<T>, stringKey());
        return t;
    }();
    return table;
}

std::unique_ptr<TMHtml> makeBrowser(const TBlockReadSettings& settings)
{
    return std::unique_ptr<TMHtml>(settings.makeBrowser ? settings.makeBrowser() : new TMHtml);
}

std::unique_ptr<TMFlash> makeFlash(const TBlockReadSettings& settings)
{
    return std::unique_ptr<TMFlash>(settings.makeFlash ? settings.makeFlash() : new TMFlash);
}

// A placeholder read from the block, showing the caption.
template <class Placeholder, class Component>
std::unique_ptr<QWidget>
placeholderOf(const TObjectBlock& block, const TKeyedTable<Component>& keys,
              const TKeyedReadContext& context, QString Component::*shown, const QString& missing)
{
    auto placeholder = std::make_unique<Placeholder>();
    keys.read(*placeholder, block, context);
    placeholder->setCaption(missing.isEmpty() ? (*placeholder).*shown : missing);
    placeholder->Loaded();
    return placeholder;
}

} // namespace

QString writeBrowserBlock(TMyPHtmlG& browser, const TBlockWriteSettings& settings)
{
    return browserKeys<TMyPHtmlG>().writeBlock(browser, QStringLiteral("TMPHtml"), settings);
}

std::unique_ptr<QWidget> readBrowserBlock(const TObjectBlock& block,
                                          const TKeyedReadRequest& request)
{
    const TKeyedReadContext context = readContext(request);
    QString missing;
    if (request.settings.realEmbeddedControls) {
        if (std::unique_ptr<TMHtml> browser = makeBrowser(request.settings)) {
            browserKeys<TMyHtmlG>().read(*browser, block, context);
            browser->Loaded();
            return browser;
        }
        missing = QStringLiteral("Please Install Internet Explorer 6 or later. ");
    }
    return placeholderOf<TMPHtml>(block, browserKeys<TMyPHtmlG>(), context, &TMyPHtmlG::Files,
                                  missing);
}

QString writeFlashBlock(TMyPFlash& flash, const TBlockWriteSettings& settings)
{
    return flashKeys<TMyPFlash>().writeBlock(flash, QStringLiteral("TMPFlash"), settings);
}

std::unique_ptr<QWidget> readFlashBlock(const TObjectBlock& block, const TKeyedReadRequest& request)
{
    const TKeyedReadContext context = readContext(request);
    QString missing;
    if (request.settings.realEmbeddedControls) {
        if (std::unique_ptr<TMFlash> flash = makeFlash(request.settings)) {
            flashKeys<TMyShockwaveFlash>().read(*flash, block, context);
            if (!flash->Movie.isEmpty())
                flash->Movie = resolveStoredPath(context.pictureFolder, flash->Movie);
            flash->Loaded();
            return flash;
        }
        missing = QStringLiteral("Please install Flash.");
    }
    return placeholderOf<TMPFlash>(block, flashKeys<TMyPFlash>(), context, &TMyPFlash::Movie,
                                   missing);
}
