#pragma once

#include <QString>

class TMediaBackend;

// What the program and its media plugin agree on. The plugin holds the media
// backend over Qt Multimedia and lives beside the executable; the program
// never links Qt Multimedia itself.

// The function the plugin exports (quillmereMediaBackend, in
// src/media/qt_media_backend.cpp); it hands out the plugin's backend, which
// lives as long as the process.
using TMediaPluginEntry = TMediaBackend*();
inline constexpr char MediaPluginEntryName[] = "quillmereMediaBackend";

// Where the plugin is when it lies in `folder`; its file name is the one
// src/media/CMakeLists.txt gives it.
QString mediaPluginPath(const QString& folder);
