// Linked into the test programs that show web pages: they run with the web
// plugin of the build installed, as the program does.
#include "services/plugin_library.h"
#include "services/web_plugin_fetcher.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString PluginPath =
    pluginPath(QStringLiteral(QUILL_BIN_DIR), QString::fromLatin1(WebPluginName));

class WebPluginEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(PluginPath)) << "no web plugin at " << PluginPath.toStdString();
        installPageFetcher(&m_fetcher);
    }
    void TearDown() override { installPageFetcher(nullptr); }

private:
    TWebPluginFetcher m_fetcher{PluginPath};
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new WebPluginEnvironment);

} // namespace
