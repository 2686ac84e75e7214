/*
 * Checks step by step whether media can play and reports the first obstacle as text. GStreamer is
 * initialised first, since the element and sink checks rely on it. Then come the needed elements,
 * the Qt backend plugin and finally a sink that really opens. An empty string means that no check
 * failed.
 */
#include "media_support_probe.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <gst/gst.h>

namespace {

// What Qt's media player, audio output and video sink are made of.
constexpr const char* NeededElements[] = {
    "queue",        "tee",           "input-selector", "fakesink",   "identity",
    "audioconvert", "audioresample", "volume",         "autoaudiosink",
    "uridecodebin", "decodebin",     "videoconvert",   "videoscale", "appsink",
};

// The automatic audio sink tries these first (in this order, by rank) and
// settles on the first one that opens.
constexpr const char* ReachableSinks[] = {"pulsesink", "alsasink"};

// Needs GStreamer initialised. A sink whose plugin is not installed counts as one that does not
// open.
bool sinkOpens(const char* factoryName)
{
    GstElement* sink = gst_element_factory_make(factoryName, nullptr);
    if (!sink)
        return false;
    // Going to READY makes a sink open its device without any data flowing.
    const bool opens = gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
    // An element must be back in the NULL state before its last reference is dropped.
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return opens;
}

// The metadata can be read without loading the plugin's code, so other backends are passed over
// unloaded. Absent keys yield an empty array and thus false.
bool isGStreamerBackend(const QPluginLoader& plugin)
{
    const QJsonArray keys =
        plugin.metaData().value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
    return keys.contains(QStringLiteral("gstreamer"));
}

} // namespace

QString missingMediaElement(GstRegistry* registry)
{
    for (const char* name : NeededElements) {
        GstPluginFeature* feature = gst_registry_find_feature(registry, name, GST_TYPE_ELEMENT_FACTORY);
        if (!feature)
            return QString::fromLatin1(name);
        // The lookup returned a reference of its own, which has to be given back.
        gst_object_unref(feature);
    }
    return {};
}

bool qtGStreamerBackendLoads()
{
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir backends(folder + QStringLiteral("/multimedia"));
        for (const QString& file : backends.entryList(QDir::Files)) {
            QPluginLoader plugin(backends.filePath(file));
            // Stays loaded for Qt Multimedia, which finds it there.
            if (isGStreamerBackend(plugin) && plugin.load())
                return true;
        }
    }
    return false;
}

bool audioOutputReachable()
{
    for (const char* sink : ReachableSinks) {
        if (sinkOpens(sink))
            return true;
    }
    return false;
}

QString mediaSupportProblem()
{
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        // The message is copied into the string before the error is freed, and a failure may come
        // without an error object.
        const QString why = QStringLiteral("GStreamer does not start: ") +
                            QString::fromUtf8(error ? error->message : "no reason given");
        g_clear_error(&error);
        return why;
    }
    // The registry belongs to GStreamer, so no reference is released here.
    if (const QString missing = missingMediaElement(gst_registry_get()); !missing.isEmpty())
        return QStringLiteral("no GStreamer element \"%1\"").arg(missing);
    if (!qtGStreamerBackendLoads())
        return QStringLiteral("the GStreamer backend of Qt Multimedia does not load");
    if (!audioOutputReachable())
        return QStringLiteral("no sound server or audio device answers");
    return {};
}
