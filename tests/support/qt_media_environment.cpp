// Linked into the test programs that play real media: they run with the
// media plugin of the build installed, as the program does.
#include "services/media_plugin.h"
#include "services/media_plugin_backend.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString PluginPath = mediaPluginPath(QStringLiteral(QUILL_BIN_DIR));

class QtMediaEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(PluginPath)) << "no media plugin at " << PluginPath.toStdString();
        installMediaBackend(&m_backend);
    }
    void TearDown() override { installMediaBackend(nullptr); }

private:
    TMediaPluginBackend m_backend{PluginPath};
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtMediaEnvironment);

} // namespace
