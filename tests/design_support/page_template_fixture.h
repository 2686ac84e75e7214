#pragma once

#include "designer_fixture.h"

#include "design_core/designer_document.h"
#include "design_templates/page_group_form.h"
#include "design_templates/page_template_library.h"
#include "support/recording_dialog_service.h"

#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>

// The shipped page templates, as the build packed them, in the designer folder.
inline void addShippedPageTemplates(const TDesignerFolder& folder)
{
    copyFolder(QStringLiteral(QUILL_BIN_DIR "/Option/Pages"), folder.filePath("Option/Pages"));
}

// An answer to the "Page Template" dialog: the item of the group chosen
// with "OK". A missing item fails the test and leaves the dialog.
inline TRecordingDialogService::Answer chooseTemplate(const QString& group, const QString& item)
{
    return [group, item](QDialog& dialog) {
        auto& form = dynamic_cast<TPageGroupForm&>(dialog);
        form.groupTabs().setCurrentIndex(
            static_cast<int>(TPageTemplateLibrary::groups().indexOf(group)));
        QListWidgetItem* entry = form.itemOf(item);
        if (!entry) {
            ADD_FAILURE() << "no template " << group.toStdString() << "\\" << item.toStdString();
            return int(QDialog::Rejected);
        }
        entry->setSelected(true);
        form.okButton().click();
        return form.result();
    };
}

// An answer that looks at the dialog and leaves it with the close box.
inline TRecordingDialogService::Answer lookAtTemplates(std::function<void(TPageGroupForm&)> look)
{
    return [look](QDialog& dialog) {
        look(dynamic_cast<TPageGroupForm&>(dialog));
        return int(QDialog::Rejected);
    };
}
