#pragma once

#include <QString>

class QUrl;

// The HTML that shows the local file or folder at `address`: a web page as it
// is, a folder as a listing, a picture or a text on a page of its own, and a
// short note for what is missing or cannot be shown.
QString localPageHtml(const QUrl& address);
