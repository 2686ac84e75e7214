// Gives every page template the picture the designer's "Add Current" would
// make of it: each template of the designer folder's groups is read onto a
// design window of its own and pictured, and the bitmap is written into the
// ICONS folder of the same group under the output folder.
//
//   page-template-pictures DESIGNER_FOLDER OUTPUT_PAGES_FOLDER
#include "design_templates/page_template_file.h"
#include "design_templates/page_template_library.h"
#include "design_templates/template_preview.h"
#include "project/project_error.h"

#include <QApplication>
#include <QDir>
#include <QPalette>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: page-template-pictures DESIGNER_FOLDER OUTPUT_PAGES_FOLDER\n");
        return 2;
    }
    const TPageTemplateLibrary library(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QColor face = QApplication::palette().color(QPalette::Button);
    int failures = 0;
    for (const QString& group : TPageTemplateLibrary::groups()) {
        for (const TPageTemplateEntry& entry : library.entries(group)) {
            const QString picture = output.filePath(group + QStringLiteral("/ICONS/") + entry.item);
            try {
                TDetachedTemplatePage page(entry, library.groupFolder(group));
                savePageTemplatePicture(page.form(), face, picture);
            } catch (const TProjectError& error) {
                std::fprintf(stderr, "%s\n", qPrintable(error.message()));
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
