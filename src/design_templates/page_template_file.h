#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

class TEditForm;
struct TPageTemplateEntry;

// A page stored as a page template: its page block with every page key and
// the blocks of its pictures and objects, packed. The pictures that objects
// name are written where the object templates keep theirs: a ScrollText's
// beside the template (the group folder's Images), the others under the
// base folder. Throws TProjectError.
void writePageTemplate(TEditForm& form, const QString& baseFolder, const QString& groupFolder,
                       const QString& templateFile);

// The packed bytes of a template file; throws TProjectError naming the file
// when it cannot be read.
QByteArray readPageTemplateFile(const QString& templateFile);

// What the author tells templates apart by: the page as the player shows
// it, scaled down to fit 128 x 128 (never up), centred on white, in a
// one-pixel frame of the face colour.
QImage pageTemplatePicture(TEditForm& form, const QColor& faceColour);
// Writes that picture as the template's bitmap; throws TProjectError when
// it could not.
void savePageTemplatePicture(TEditForm& form, const QColor& faceColour, const QString& pictureFile);
