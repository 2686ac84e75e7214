/*
 * Walks each page kind through two shipped templates, starting a fresh designer for each pair on
 * an empty base folder so that the new project wizard comes up. A queued answer drives that wizard
 * and queues a further one for the template chooser it opens. The pages that result are rendered,
 * and the grey value behind each label is compared with that of its font colour.
 */
#include "design_support/page_template_fixture.h"

#include "controls/my_label.h"
#include "design_surface/edit_form.h"
#include "design_templates/new_project_form.h"
#include "support/recording_message_service.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const TPageKind pageKinds[] = {TPageKind::Main,      TPageKind::Splash,   TPageKind::Screen,
                               TPageKind::Agreement, TPageKind::Security, TPageKind::Exit};

int lightness(const QColor& colour)
{
    return qGray(colour.rgb());
}

// The text of every label of a page made from a shipped template stands
// out from what lies under the label: a bottom corner of the label, where
// its text does not reach.
TEST(ShippedTemplates, LabelTextStandsOutFromWhatLiesUnderIt)
{
    TDesignerFolder folder;
    addShippedPageTemplates(folder);
    TRecordingMessageService messages;
    TRecordingDialogService dialogs;
    int labels = 0;
    for (const TPageKind kind : pageKinds) {
        const QString group = TPageTemplateLibrary::groupOfKind(kind);
        for (const char* item : {"001", "002"}) {
            const QString name = group + "\\" + item;
            const QString base = folder.filePath(group + item);
            QDir().mkpath(base);
            writeFile(folder.settingsFile(), "[Start]\r\nDefaultPath=" + base.toUtf8() + "\r\n");
            // Runs inside startDesigner below, in the same turn of the loop, so the names captured
            // by reference are still alive.
            dialogs.answers.push_back([&, kind, group, item](QDialog& dialog) {
                auto& wizard = dynamic_cast<TNewProjectForm&>(dialog);
                wizard.folderEdit().setText(base);
                const auto& row = wizard.row(kind);
                row.page->setChecked(true);
                row.blank->setChecked(false);
                // Queued before the click, because the click opens the chooser and needs its
                // answer at once.
                dialogs.answers.push_front(chooseTemplate(group, item));
                row.selectTemplate->click();
                return int(QDialog::Accepted);
            });
            const auto form = startDesigner(folder);
            // An answer left over would mean a dialog never came up, and the next start would take
            // it.
            ASSERT_TRUE(dialogs.answers.empty()) << name.toStdString();
            const TPageList& pages = form->document().pages();
            for (int i = 0; i < pages.count(); ++i) {
                TEditForm& page = *editFormOf(pages.at(i));
                const QImage surface = page.plainImage();
                for (const TMyLabel* label : page.findChildren<TMyLabel*>()) {
                    // bottomRight() lies inside the rectangle: a 100x20 label at (10, 10) gives
                    // (109, 29), so (107, 27) is sampled.
                    const QPoint corner = label->geometry().bottomRight() - QPoint(2, 2);
                    const int under = lightness(surface.pixelColor(corner));
                    const int text = lightness(toQColor(label->Font.Color));
                    // Grey values run from 0 to 255. Pure blue text counts as 39, so it passes on
                    // white (216 apart) but fails on black.
                    EXPECT_GT(std::abs(under - text), 80)
                        << name.toStdString() << " " << label->objectName().toStdString();
                    ++labels;
                }
            }
        }
    }
    // Without a single label the loops would pass having checked nothing.
    EXPECT_GT(labels, 0);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
