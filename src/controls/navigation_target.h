#pragma once

#include <QString>
#include <QUrl>

// The text a navigation check sees for a move from `shownPage` to `target`.
// Local targets are written the way the disc's pages name their files: the
// shown page's folder with backslashes, a backslash, then the target's part
// below that folder with its own slashes kept, so that the text after the last
// backslash is the link as its page wrote it ("ORDER_OPENFILE=docs/a.txt").
// Local targets elsewhere are their whole path with backslashes; any other
// address stands as it is.
QString navigationTargetText(const QUrl& shownPage, const QUrl& target);

// Whether `page` is a local file or folder inside `baseFolder`, once ".."
// and symbolic links are followed.
bool isLocalPageIn(const QUrl& page, const QString& baseFolder);
