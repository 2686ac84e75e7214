#pragma once

#include <QString>

// What the visitor is told when the player does not open something a page
// asks for. Shown like the missing-file notice: caption "ERROR", error icon.
void tellRefused(const QString& text);

// The wording of each refusal, `name` as the page stores it.
QString outsideDiscNotice(const QString& name);
QString notOpenedNotice(const QString& name);
QString notAnAddressNotice(const QString& address);
// A link of a web page that leads to a file of this computer or to another
// program.
QString webPageLinkNotice(const QString& target);
