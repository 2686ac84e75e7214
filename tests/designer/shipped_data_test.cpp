/*
 * Checks the data that ships with the designer, not the code alone: the labels in the four example
 * projects and the effect labels among the object templates. The project tests open a copy in a
 * running designer and walk through its pages, while the template test reads the component files
 * straight from the assets folder. Both count what they checked.
 */
#include "design_support/shipped_project_fixture.h"

#include "controls/anti_aliased_label.h"
#include "controls/my_label.h"
#include "design_core/designer_document.h"
#include "design_surface/edit_form.h"
#include "objects/component_text.h"
#include "storage/page_record.h"

#include <QDirIterator>

namespace {

class ShippedProject : public TShippedProjectTest,
                       public ::testing::WithParamInterface<const char*> {
protected:
    // Replaces the base SetUp instead of calling it, as that would start the designer on CDROM
    // first.
    void SetUp() override { startOn(QString::fromLatin1(GetParam())); }
};

// A label that the pointer has left shows its text as it was before.
TEST_P(ShippedProject, LabelsGoBackToTheirOwnTextColourWhenThePointerLeaves)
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
    // Without a label the loops would pass having compared nothing.
    EXPECT_GT(labels, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedProject,
                         ::testing::Values("CDROM", "Example1", "Example2", "Example3"));

// An effect label dropped from a shipped template shows its caption whole.
TEST(ShippedObjectTemplates, EffectLabelsAreStoredLargeEnoughForTheirCaption)
{
    int checked = 0;
    QDirIterator files(QStringLiteral(QUILL_FIXTURES "/../../assets/Option/Objects"), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QByteArray text = fileBytes(path);
        // The first line names the class, so other objects are skipped before anything is built
        // from their text.
        const QByteArray firstLine = text.left(text.indexOf('\n'));
        if (!firstLine.contains(": TMALabel") && !firstLine.contains(": TMALinkLabel"))
            continue;
        const std::unique_ptr<QWidget> object = readComponentText(text);
        auto* label = qobject_cast<TAntiAliasedLabel*>(object.get());
        if (!label)
            continue;
        // Taken before fitToCaption resizes the label, since afterwards the size from the file is
        // gone.
        const QSize stored = label->size();
        label->AutoSize = true;
        label->fitToCaption();
        EXPECT_GE(stored.width(), label->width()) << path.toStdString();
        EXPECT_GE(stored.height(), label->height()) << path.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
