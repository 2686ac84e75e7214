/*
 * Reads a packed copy of the "basic" fixture into a page list through a host that hands out bare
 * widgets. It then checks which pages are reported as lacking an object file, and which forms
 * received children. Taking one object file away first leaves two of the three pages without
 * objects.
 */
#include "project_fixture.h"

#include "controls/custom_hint_label.h"
#include "project/designer_page_host.h"
#include "project/designer_reading.h"
#include "storage/page_list.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Design forms as plain widgets that the host keeps.
class FormHost final : public TDesignerPageHost {
public:
    QWidget& createDesignForm(A_CForm&) override
    {
        forms.push_back(std::make_unique<QWidget>());
        // The unique_ptr keeps each widget at a fixed address, so references returned earlier stay
        // valid when the vector grows.
        return *forms.back();
    }
    void applyFrame(A_CForm&, const TPageFrame&) override {}
    void backImageRead(A_CForm&, TImage&) override {}
    void pageIconRead(A_CForm&, const TPicture&) override {}
    void objectRead(A_CForm&, QWidget&) override { ++objects; }

    std::vector<std::unique_ptr<QWidget>> forms;
    int objects = 0;
};

TEST(DesignerReading, PagesWithoutAnObjectFileAreNamedAndOpenEmpty)
{
    const TPackedFixture fixture("basic");
    TPageList pages;
    TCustomHintLabel hintSettings;
    FormHost host;
    // The fixture keeps no object file for its exit page; take the help
    // page's away too.
    ASSERT_TRUE(QFile::remove(fixture.baseFolder() + "/AutoRunSrc/SubPage0"));
    const QStringList missing =
        readProjectIntoDesigner(fixture.projectFile(), fixture.baseFolder(), pages, hintSettings, host);
    // Pages are reported by PageName in page order, so SubPage0 appears as "Help".
    EXPECT_EQ(missing, QStringList({"Help", "Exit Page"}));
    ASSERT_EQ(pages.count(), 3);
    EXPECT_TRUE(pages.findByTabName("SubPage0")->Window->children().isEmpty());
    EXPECT_FALSE(pages.findByTabName("MainPage")->Window->children().isEmpty());
}

} // namespace
