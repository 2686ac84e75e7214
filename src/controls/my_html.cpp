#include "my_html.h"

#include "browser_address.h"
#include "light_browser_view.h"
#include "navigation_target.h"

#include <QScopedValueRollback>
#include <QVBoxLayout>

TMyHtmlG::TMyHtmlG(QWidget* parent)
    : QWidget(parent)
    , m_view(new TLightBrowserView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view->widget());
    m_view->setNavigationRequest([this](const QUrl& target) { return mayNavigate(target); });
    resize(300, 150);
    Loaded();
}

void TMyHtmlG::Loaded()
{
    // A page shown before belongs to the settings that were replaced; the new
    // one is opened when the page window navigates its browsers.
    m_view->showNothing();
}

void TMyHtmlG::setNavigationCheck(TNavigationCheck check)
{
    m_check = std::move(check);
}

void TMyHtmlG::navigateByStyle(const QString& baseFolder)
{
    m_baseFolder = baseFolder;
    m_ownPage = browserAddress(Style, Files, baseFolder);
    m_view->setLocalRoot(baseFolder);
    if (m_ownPage.isEmpty())
        m_view->showNothing();
    else
        m_view->open(m_ownPage);
}

bool TMyHtmlG::mayNavigate(const QUrl& target)
{
    if (!m_check)
        return true;
    const QUrl shown = m_view->address();
    switch (m_check(navigationTargetText(shown, target), isLocalPageIn(shown, m_baseFolder))) {
    case TBrowserNavigation::Proceed:
        return true;
    case TBrowserNavigation::Stop:
        return false;
    case TBrowserNavigation::StopAndReturn:
        returnToOwnPage();
        return false;
    }
    return false;
}

void TMyHtmlG::navigate(const QUrl& target)
{
    if (mayNavigate(target))
        m_view->open(target);
}

void TMyHtmlG::returnToOwnPage()
{
    // A check that refuses the own page too must not send it back for ever.
    if (m_returning || m_ownPage.isEmpty())
        return;
    const QScopedValueRollback returning(m_returning, true);
    navigate(m_ownPage);
}
