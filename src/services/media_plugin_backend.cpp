#include "media_plugin_backend.h"

#include "media_plugin.h"
#include "plugin_library.h"

#include <QLibrary>
#include <QLoggingCategory>

#include <mutex>
#include <thread>
#include <utility>

namespace {

Q_LOGGING_CATEGORY(mediaLog, "quillmere.media", QtWarningMsg)

} // namespace

// Where the probe's thread hands its answer over; the backend takes its
// receiver away when it goes.
struct TMediaProbeReply {
    std::mutex mutex;
    QObject* receiver = nullptr;
    TMediaPluginBackend* backend = nullptr;
};

QString mediaPluginPath(const QString& folder)
{
    return pluginPath(folder, QStringLiteral("media"));
}

TMediaPluginBackend::TMediaPluginBackend(QString pluginPath)
    : TAwaitedMediaBackend([this] { loadAndProbe(); })
    , m_pluginPath(std::move(pluginPath))
    , m_reply(std::make_shared<TMediaProbeReply>())
{
    m_reply->receiver = &m_answers;
    m_reply->backend = this;
}

TMediaPluginBackend::~TMediaPluginBackend()
{
    {
        const std::scoped_lock lock(m_reply->mutex);
        m_reply->receiver = nullptr;
    }
    if (m_probe.joinable())
        m_probe.join();
}

void TMediaPluginBackend::loadAndProbe()
{
    // Never unloaded: its players may live until the process ends.
    QLibrary plugin(m_pluginPath);
    auto* entry = reinterpret_cast<TMediaPluginEntry*>(plugin.resolve(MediaPluginEntryName));
    auto* probe = reinterpret_cast<TMediaProbeEntry*>(plugin.resolve(MediaProbeEntryName));
    if (!entry || !probe) {
        takeProbeAnswer(false, plugin.errorString());
        return;
    }
    m_loaded = entry();
    m_probe = std::thread([probe, reply = m_reply] {
        QString whyNot;
        const bool plays = probe(whyNot);
        const std::scoped_lock lock(reply->mutex);
        if (reply->receiver) {
            QMetaObject::invokeMethod(
                reply->receiver,
                [backend = reply->backend, plays, whyNot] {
                    backend->takeProbeAnswer(plays, whyNot);
                },
                Qt::QueuedConnection);
        }
    });
}

void TMediaPluginBackend::takeProbeAnswer(bool plays, const QString& whyNot)
{
    m_plays = plays && m_loaded;
    if (!m_plays)
        qCInfo(mediaLog, "No sound or video: %s", qPrintable(whyNot));
    choose(m_plays ? *m_loaded : silentMediaBackend());
}
