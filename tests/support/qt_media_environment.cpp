// Linked into the test programs that play real media: they run with the Qt
// media backend installed, as the program does.
#include "media/qt_media_backend.h"
#include "services/media_backend.h"

#include <gtest/gtest.h>

namespace {

class QtMediaEnvironment : public ::testing::Environment {
public:
    void SetUp() override { installMediaBackend(&qtMediaBackend()); }
    void TearDown() override { installMediaBackend(nullptr); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtMediaEnvironment);

} // namespace
