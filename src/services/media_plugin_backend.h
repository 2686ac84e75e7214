#pragma once

#include "media_awaited_backend.h"

#include <QObject>

#include <thread>

// The media backend of the media plugin, loaded when something first asks
// for media, so that a run that plays nothing never loads the media
// libraries. The plugin's own backend plays only once the plugin has found,
// on a thread of its own, that media can play on this machine; until then
// its media objects wait (see TAwaitedMediaBackend), and where media cannot
// play, or the plugin is missing, everything stays silent without a word to
// the visitor (the reason goes to the "quillmere.media" info log).
class TMediaPluginBackend : public TAwaitedMediaBackend {
public:
    explicit TMediaPluginBackend(QString pluginPath);
    ~TMediaPluginBackend() override;
    TMediaPluginBackend(const TMediaPluginBackend&) = delete;
    TMediaPluginBackend& operator=(const TMediaPluginBackend&) = delete;

    // Whether the plugin has been loaded (it stays loaded).
    bool isLoaded() const { return m_loaded != nullptr; }
    // Whether it is known by now that media plays here.
    bool playsMedia() const { return m_plays; }

private:
    void loadAndProbe();
    void takeProbeAnswer(bool plays, const QString& whyNot);

    QString m_pluginPath;
    TMediaBackend* m_loaded = nullptr;
    bool m_plays = false;
    // The probe's answer is posted here from its thread.
    QObject m_answers;
    // Joined on destruction: a probe still inside GStreamer or Qt while the
    // process unloads them crashes the exit.
    std::thread m_probe;
};
