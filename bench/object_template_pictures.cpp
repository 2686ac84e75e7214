// Makes the strip pictures of the shipped object templates the way the
// designer makes them when an object is added to a group: each packed item
// is read as a drop would read it and painted, and its picture is written
// under ICONS of the same group in the output folder.
//
//   object-template-pictures PACKED_LIBRARY OUTPUT_LIBRARY
//
// PACKED_LIBRARY is Option/Objects of the build's designer folder (the
// templates packed); OUTPUT_LIBRARY is usually assets/Option/Objects.
#include "design_templates/object_template_library.h"
#include "design_templates/object_template_picture.h"
#include "objects/dfm_value.h"
#include "objects/object_blocks.h"
#include "project/project_files.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

// False when the item could not be read or its picture not written.
bool writeItemPicture(const QString& groupFolder, const QString& item, const QString& outputFolder)
{
    const QString file = QDir(groupFolder).filePath(item);
    TBlockReadSettings settings;
    settings.reader = TBlockReader::Designer;
    settings.pictureFolder = settings.templateGroupFolder = groupFolder;
    QWidget page;
    std::unique_ptr<QWidget> object;
    try {
        object.reset(readDroppedObject(readPackedLines(file).value_or(QStringList()), page, {},
                                       settings));
    } catch (const TDfmError& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error.describe()));
        return false;
    }
    const QString picture = QDir(outputFolder).filePath(QStringLiteral("ICONS/") + item);
    QDir().mkpath(QFileInfo(picture).path());
    if (objectTemplatePicture(*object).save(picture, "BMP"))
        return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(picture));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: object-template-pictures PACKED_LIBRARY OUTPUT_LIBRARY\n");
        return 2;
    }
    const QDir packed(arguments[1]);
    const QDir output(arguments[2]);
    int failures = 0;
    int written = 0;
    for (const QString& group : templateGroupNames(packed.path()))
        for (const QString& item : templateItemNames(packed.filePath(group))) {
            if (writeItemPicture(packed.filePath(group), item, output.filePath(group)))
                ++written;
            else
                ++failures;
        }
    std::printf("%d pictures written, %d failed\n", written, failures);
    return failures == 0 ? 0 : 1;
}
