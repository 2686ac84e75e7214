/*
 * Tells a page's kind from its TabName and gives the names that belong to a kind, through one
 * fixed table searched in either direction. A TabName is tried against the table first, ignoring
 * letter case; a name without a row is then tested for the sub page prefix and otherwise counts as
 * Other.
 */
#include "page_kind.h"

#include <array>

namespace {

struct KindRow {
    TPageKind kind;
    const char* tabName;
    const char* pageName;
};

constexpr std::array<KindRow, 6> fixedKinds{{
    {TPageKind::Main, "MainPage", "Main Page"},
    {TPageKind::Splash, "SplashPage", "Splash Screen Page"},
    {TPageKind::Screen, "ScreenPage", "Screen Background Page"},
    {TPageKind::Agreement, "AgreementPage", "Agreement Page"},
    {TPageKind::Security, "SecurityPage", "Security Page"},
    {TPageKind::Exit, "ExitPage", "Exit Page"},
}};

const KindRow* findFixedKind(const QString& tabName)
{
    for (const KindRow& row : fixedKinds)
        if (tabName.compare(QLatin1String(row.tabName), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

} // namespace

bool isSubPage(const QString& tabName)
{
    // The size test must come first, as first(3) requires three characters: "sub" and "SUBPAGE1"
    // pass, "Su" does not.
    return tabName.size() >= 3 && tabName.first(3).compare(u"SUB", Qt::CaseInsensitive) == 0;
}

TPageKind pageKindOf(const QString& tabName)
{
    if (const KindRow* row = findFixedKind(tabName))
        return row->kind;
    return isSubPage(tabName) ? TPageKind::Sub : TPageKind::Other;
}

QString defaultPageName(const QString& tabName)
{
    if (const KindRow* row = findFixedKind(tabName))
        return QString::fromLatin1(row->pageName);
    return tabName;
}

QString tabNameOfKind(TPageKind kind)
{
    for (const KindRow& row : fixedKinds)
        if (row.kind == kind)
            return QString::fromLatin1(row.tabName);
    // Sub and Other have no row, since many TabNames share them.
    return {};
}
