#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The address a page may hand to the desktop's opener: an http, https or ftp
// address, or a "mailto:" one. An address written without its scheme
// ("www.example.com") is read as a browser's address bar reads it. A local
// path, a "file:" address and any other scheme, which would start a program
// of this computer, give nullopt.
std::optional<QUrl> webOrMailAddress(const QString& address);
