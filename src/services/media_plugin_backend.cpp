/*
 * Loads the media plugin on demand and settles which backend the waiting media objects get. The
 * base class is handed loadAndProbe, which looks up both exported functions, keeps the plugin's
 * backend and starts the probe on a second thread. The answer travels back through m_answers to
 * takeProbeAnswer, which makes the choice.
 */
#include "media_plugin_backend.h"

#include "media_plugin.h"
#include "plugin_library.h"

#include <QLibrary>
#include <QLoggingCategory>

#include <thread>
#include <utility>

namespace {

Q_LOGGING_CATEGORY(mediaLog, "quillmere.media", QtWarningMsg)

} // namespace

QString mediaPluginPath(const QString& folder)
{
    return pluginPath(folder, QStringLiteral("media"));
}

TMediaPluginBackend::TMediaPluginBackend(QString pluginPath)
    : TAwaitedMediaBackend([this] { loadAndProbe(); })
    , m_pluginPath(std::move(pluginPath))
{
}

TMediaPluginBackend::~TMediaPluginBackend()
{
    // An answer posted but not yet delivered goes with m_answers.
    if (m_probe.joinable())
        m_probe.join();
}

void TMediaPluginBackend::loadAndProbe()
{
    // Never unloaded: its players may live until the process ends.
    QLibrary plugin(m_pluginPath);
    auto* entry = reinterpret_cast<TMediaPluginEntry*>(plugin.resolve(MediaPluginEntryName));
    auto* probe = reinterpret_cast<TMediaProbeEntry*>(plugin.resolve(MediaProbeEntryName));
    // A plugin lacking either function counts as missing: the silent backend is chosen at once,
    // without a thread.
    if (!entry || !probe) {
        takeProbeAnswer(false, plugin.errorString());
        return;
    }
    m_loaded = entry();
    m_probe = std::thread([this, probe] {
        QString whyNot;
        const bool plays = probe(whyNot);
        // Queued, so that m_plays and choose are touched on the thread m_answers belongs to, not
        // on the probe's.
        QMetaObject::invokeMethod(
            &m_answers, [this, plays, whyNot] { takeProbeAnswer(plays, whyNot); },
            Qt::QueuedConnection);
    });
}

void TMediaPluginBackend::takeProbeAnswer(bool plays, const QString& whyNot)
{
    m_plays = plays && m_loaded;
    if (!m_plays)
        qCInfo(mediaLog, "No sound or video: %s", qPrintable(whyNot));
    choose(m_plays ? *m_loaded : silentMediaBackend());
}
