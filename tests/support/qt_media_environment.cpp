// Linked into the test programs that play real media: they run with the
// media plugin of the build installed, as the program does.
#include "services/media_plugin.h"
#include "services/media_plugin_backend.h"

#include <QFileInfo>

#include <memory>

#include <gtest/gtest.h>

namespace {

const QString PluginPath = mediaPluginPath(QStringLiteral(QUILL_BIN_DIR));

class QtMediaEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(PluginPath)) << "no media plugin at " << PluginPath.toStdString();
        m_backend = std::make_unique<TMediaPluginBackend>(PluginPath);
        installMediaBackend(m_backend.get());
    }
    // Gone while the application is still there: its media probe must not
    // outlive Qt.
    void TearDown() override
    {
        installMediaBackend(nullptr);
        m_backend.reset();
    }

private:
    std::unique_ptr<TMediaPluginBackend> m_backend;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtMediaEnvironment);

} // namespace
