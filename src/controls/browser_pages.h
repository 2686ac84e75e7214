#pragma once

#include <QString>

class QUrl;

// The pages a browser makes up itself for what is no web page of its own.

// A short note in place of a page that could not be shown.
QString failurePage(const QUrl& address, const QString& reason);
QString plainTextPage(const QString& text);
// Appended to the part shown of a web page longer than webPageSizeCap.
QString cutPageNote();
// A picture on a page of its own; `fileName` is the picture's name in the
// folder the page stands for.
QString picturePage(const QString& fileName);
// The folder's sub folders and files, each a link to itself.
QString folderListingPage(const QString& folder);
