#pragma once

#include <QString>

// The kind of a page is told by its TabName alone.
enum class TPageKind { Main, Splash, Screen, Agreement, Security, Exit, Sub, Other };

TPageKind pageKindOf(const QString& tabName);

// Any TabName whose first three characters are "sub", in any letter case.
bool isSubPage(const QString& tabName);

// The PageName a page of this TabName starts with; a sub page is named after
// its TabName.
QString defaultPageName(const QString& tabName);

// The TabName of a page of a fixed kind (main, splash, screen, agreement,
// security, exit); empty for sub pages and others.
QString tabNameOfKind(TPageKind kind);
