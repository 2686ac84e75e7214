// How the media plugin finds out whether media can play on this machine.
#include "media/media_support_probe.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {

// A registry of its own that holds only the GStreamer plugins in a folder.
class FolderRegistry {
public:
    explicit FolderRegistry(const QString& folder)
        : m_registry(GST_REGISTRY(g_object_new(GST_TYPE_REGISTRY, nullptr)))
    {
        gst_registry_scan_path(m_registry, QFile::encodeName(folder).constData());
    }
    ~FolderRegistry() { gst_object_unref(m_registry); }
    FolderRegistry(const FolderRegistry&) = delete;
    FolderRegistry& operator=(const FolderRegistry&) = delete;

    GstRegistry* get() const { return m_registry; }

private:
    GstRegistry* m_registry;
};

QString installedPluginFile(const char* pluginName)
{
    GstPlugin* plugin = gst_registry_find_plugin(gst_registry_get(), pluginName);
    if (!plugin)
        return {};
    const QString file = QFile::decodeName(gst_plugin_get_filename(plugin));
    gst_object_unref(plugin);
    return file;
}

class MediaSupportProbe : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gst_init(nullptr, nullptr); }
};

TEST_F(MediaSupportProbe, NamesTheFirstElementARegistryLacks)
{
    QTemporaryDir empty;
    EXPECT_EQ(missingMediaElement(FolderRegistry(empty.path()).get()), "queue");

    // The core elements give the queues, but converting sound needs more.
    QTemporaryDir coreOnly;
    const QString core = installedPluginFile("coreelements");
    ASSERT_FALSE(core.isEmpty());
    ASSERT_TRUE(QFile::copy(core, coreOnly.filePath("libgstcoreelements.so")));
    EXPECT_EQ(missingMediaElement(FolderRegistry(coreOnly.path()).get()), "audioconvert");

    EXPECT_EQ(missingMediaElement(gst_registry_get()), "") << "this machine has them all";
}

// The test runs have a sound server (scripts/services.sh) and the media
// packages of scripts/setup.sh.
TEST_F(MediaSupportProbe, FindsThatMediaPlaysOnAMachineThatHasAllItTakes)
{
    EXPECT_TRUE(qtGStreamerBackendLoads());
    EXPECT_TRUE(audioOutputReachable());
    EXPECT_EQ(mediaSupportProblem(), "");
}

TEST_F(MediaSupportProbe, FindsNoBackendWhereQtHasNoMediaPlugins)
{
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    const QTemporaryDir empty;
    QCoreApplication::setLibraryPaths({empty.path()});
    const bool loads = qtGStreamerBackendLoads();
    const QString problem = mediaSupportProblem();
    QCoreApplication::setLibraryPaths(libraryPaths);
    EXPECT_FALSE(loads);
    EXPECT_EQ(problem, "the GStreamer backend of Qt Multimedia does not load");
}

TEST_F(MediaSupportProbe, FindsNoSoundWithoutAServerOrDevice)
{
    // Sound servers are looked for afresh by each sink that opens.
    qputenv("PULSE_SERVER", "unix:/nonexistent/quill-probe");
    qputenv("ALSA_CONFIG_PATH", "/nonexistent/quill-probe");
    const bool reachable = audioOutputReachable();
    const QString problem = mediaSupportProblem();
    qunsetenv("PULSE_SERVER");
    qunsetenv("ALSA_CONFIG_PATH");
    EXPECT_FALSE(reachable);
    EXPECT_EQ(problem, "no sound server or audio device answers");
}

} // namespace
