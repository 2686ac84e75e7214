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

// The function that finds out, before any media object is made, whether
// media can play on this machine: true when it can, else false with the
// reason in `whyNot`. It may take a while or never return (a sound library
// that hangs), so it runs on a thread of its own; it is safe there.
using TMediaProbeEntry = bool(QString& whyNot);
inline constexpr char MediaProbeEntryName[] = "quillmereMediaProbe";

// Where the plugin is when it lies in `folder`; its file name is the one
// src/media/CMakeLists.txt gives it.
QString mediaPluginPath(const QString& folder);
