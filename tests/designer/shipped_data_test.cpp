#include "shipped_project_fixture.h"

#include "controls/my_label.h"
#include "designer/designer_document.h"
#include "designer/edit_form.h"
#include "storage/page_record.h"

namespace {

class ShippedExample : public TShippedProjectTest {
protected:
    void SetUp() override { startOn(QStringLiteral("Example1")); }
};

// A label that the pointer has left shows its text as it was before.
TEST_F(ShippedExample, LabelsGoBackToTheirOwnTextColourWhenThePointerLeaves)
{
    int labels = 0;
    for (int i = 0; i < m_form->document().pages().count(); ++i) {
        const A_CForm& page = m_form->document().pages().at(i);
        for (const TMyLabel* label : editFormOf(page)->findChildren<TMyLabel*>()) {
            EXPECT_EQ(label->FontOutColor, label->Font.Color)
                << page.PageName.toStdString() << " " << label->objectName().toStdString();
            ++labels;
        }
    }
    EXPECT_GT(labels, 0);
}

} // namespace
