#pragma once

#include <QString>
#include <QUrl>

// The page a browser object opens by its `Style`: "WebSite" takes `files` as
// an address as it stands, "File" and "Folder" the base folder followed by
// `files` (stored with backslashes); any other style opens nothing (empty).
QUrl browserAddress(const QString& style, const QString& files, const QString& baseFolder);
