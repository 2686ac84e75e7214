/*
 * Sets or clears the navigation check of each browser among the window's direct children before
 * sending that browser to its content.
 */
#include "page_browsers.h"

#include "auto_run_form.h"
#include "browser_commands.h"
#include "controls/my_html.h"
#include "player_session.h"

#include <QPointer>

void navigatePageBrowsers(TAutoRunForm& window)
{
    for (QObject* child : window.children()) {
        auto* browser = qobject_cast<TMyHtmlG*>(child);
        if (!browser)
            continue;
        if (browser->Style == u"WebSite") {
            browser->setNavigationCheck({});
        } else {
            // Should the check run after the page is gone, the guarded pointer is null and the
            // answer is Stop.
            QPointer<TAutoRunForm> page(&window);
            browser->setNavigationCheck([page](const QString& target, bool fromLocalPage) {
                return page ? handleBrowserNavigation(*page, target, fromLocalPage)
                            : TBrowserNavigation::Stop;
            });
        }
        browser->navigateByStyle(window.session()->baseFolder());
    }
}
