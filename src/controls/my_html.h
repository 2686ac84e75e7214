#pragma once

#include "browser_navigation.h"
#include "object_settings.h"

#include <QUrl>
#include <QWidget>

#include <functional>

class TBrowserView;

// Looks at a navigation before it happens. `target` is the text of
// navigationTargetText(); `fromLocalPage` tells whether the page shown is a
// local page of the base folder.
using TNavigationCheck =
    std::function<TBrowserNavigation(const QString& target, bool fromLocalPage)>;

// The player's browser of a Browser object. It opens its page by `Style` and
// hands every later move to its navigation check first.
class TMyHtmlG : public QWidget {
    Q_OBJECT
public:
    explicit TMyHtmlG(QWidget* parent = nullptr);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    // An empty check lets every navigation proceed.
    void setNavigationCheck(TNavigationCheck check);
    // Opens the page by `Style` (see browserAddress()) without asking the check.
    void navigateByStyle(const QString& baseFolder);

    TBrowserView& view() const { return *m_view; }

    QString Files; // the page's address or file
    QString Style = QStringLiteral("WebSite");
    bool AutoSize = false;
    bool ShowHint = false;
    QString CommentName;
    TKeptProperties kept;

private:
    bool mayNavigate(const QUrl& target);
    void navigate(const QUrl& target);
    void returnToOwnPage();

    TBrowserView* m_view;
    TNavigationCheck m_check;
    QString m_baseFolder;
    QUrl m_ownPage;
    bool m_returning = false;
};
