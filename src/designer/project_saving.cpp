#include "project_saving.h"

#include "design_core/designer_document.h"
#include "design_core/designer_settings.h"
#include "design_disc/disc_files.h"
#include "design_surface/edit_form.h"
#include "discbuild/disc_check.h"
#include "objects/class_registry.h"
#include "project/project_error.h"
#include "project/project_writer.h"
#include "project_opening.h"

#include <QDir>

std::vector<TPageToWrite> pagesToWrite(TDesignerDocument& document)
{
    std::vector<TPageToWrite> pages;
    for (int i = 0; i < document.pages().count(); ++i) {
        const A_CForm& page = document.pages().at(i);
        TEditForm* form = editFormOf(page);
        // Each entry keeps the address of the page record, not a copy, so the list is for use at
        // once, before pages are added or removed. A page without a design window gets a default
        // frame and a null form.
        pages.push_back({&page, form ? form->frame() : TPageFrame{}, form});
    }
    return pages;
}

std::vector<TDiscProblem> checkDocument(TDesignerDocument& document)
{
    std::vector<TCheckedPage> pages;
    for (int i = 0; i < document.pages().count(); ++i) {
        const A_CForm& page = document.pages().at(i);
        TCheckedPage checked{&page, {}};
        // Only direct children of a registered class count as objects; other widgets on the form
        // are passed over. A page without a design window is still checked, with no objects.
        if (const TEditForm* form = editFormOf(page))
            for (QWidget* object : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (TClassRegistry::instance().of(*object))
                    checked.objects.append(object);
        pages.push_back(std::move(checked));
    }
    return checkDisc(document.baseFolder(), pages);
}

QStringList saveProject(TDesignerDocument& document, const TSaveTarget& target)
{
    const QString baseFolder = document.baseFolder();
    if (target.reportProblems)
        target.reportProblems(checkDocument(document));
    try {
        writeProject(baseFolder, document.hintSettings(), pagesToWrite(document));
    } catch (const TProjectError& error) {
        throw TProjectError(
            QStringLiteral("The project could not be saved to %1:\n%2")
                .arg(QDir::toNativeSeparators(projectFileIn(baseFolder)), error.message()));
    }
    QStringList failures;
    try {
        writeDesignerSettings(target.settingsFile, target.settings);
    } catch (const TProjectError& error) {
        failures += error.message();
    }
    document.markSaved();
    failures += writeAutorunIcon(baseFolder, document.pages());
    failures += writeAutorunInf(baseFolder);
    failures += writePlayerFiles(baseFolder, target.executablePath);
    return failures;
}
