#include "page_template_file.h"

#include "design_core/whole_file.h"
#include "design_surface/edit_form.h"
#include "objects/dfm_value.h"
#include "objects/keyed_pictures.h"
#include "objects/object_blocks.h"
#include "page_template_library.h"
#include "platform/string_list_text.h"
#include "project/page_block_keys.h"
#include "project/project_error.h"
#include "project/project_files.h"
#include "project/project_lines.h"

#include <QDir>
#include <QFile>
#include <QPainter>

void writePageTemplate(TEditForm& form, const QString& baseFolder, const QString& groupFolder,
                       const QString& templateFile)
{
    QStringList lines{pageStartMarker()};
    lines += pageBlockKeyLines(form.page(), form.frame());
    lines += pageEndMarker();
    TBlockWriteSettings settings;
    settings.baseFolder = baseFolder;
    settings.prefix = form.page().TabName;
    settings.templateFolder = groupFolder;
    TWrittenBlocks objects;
    try {
        objects = pageObjectsText(form, settings);
        writePictureFiles(objects.pictures);
    } catch (const TDfmError& error) {
        throw TProjectError(QStringLiteral("%1: %2").arg(form.page().TabName, error.describe()));
    }
    lines += splitLines(objects.text);
    writeWholeFile(templateFile, packLines(lines));
}

QByteArray readPageTemplateFile(const QString& templateFile)
{
    QFile file(templateFile);
    if (!file.open(QIODevice::ReadOnly))
        throw TProjectError(QStringLiteral("%1 could not be read: %2")
                                .arg(QDir::toNativeSeparators(templateFile), file.errorString()));
    return file.readAll();
}

QImage pageTemplatePicture(TEditForm& form, const QColor& faceColour)
{
    constexpr int side = TPageTemplateLibrary::pictureSide;
    QImage page = form.plainImage();
    if (page.width() > side || page.height() > side)
        page = page.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage((side - page.width()) / 2, (side - page.height()) / 2, page);
    painter.setPen(faceColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, side - 1, side - 1);
    return picture;
}

void savePageTemplatePicture(TEditForm& form, const QColor& faceColour, const QString& pictureFile)
{
    if (!pageTemplatePicture(form, faceColour).save(pictureFile, "BMP"))
        throw TProjectError(QStringLiteral("The picture %1 could not be written.")
                                .arg(QDir::toNativeSeparators(pictureFile)));
}
