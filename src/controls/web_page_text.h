#pragma once

#include <QString>

class QByteArray;

// Decodes a web page by its byte order mark or charset; a page that names
// neither and is no valid UTF-8 is taken as Latin-1, as old pages often are.
QString decodedWebPage(const QByteArray& bytes);
