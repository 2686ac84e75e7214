/*
 * Keeps a page's objects under a separate holder widget while they are read, and moves them to the
 * real window in a later step. The staging object serves the reader twice, its holder as the
 * parent and itself as the sink.
 */
#include "staged_objects.h"

#include "objects/dfm_value.h"
#include "project_error.h"

void TStagedObjects::backImageRead(TImage& image)
{
    // The settings are copied, so nothing here depends on how long the reader's image lives; a
    // second background image replaces the first.
    backImage = std::make_unique<TImage>();
    backImage->Picture = image.Picture;
    backImage->AutoSize = image.AutoSize;
    backImage->Stretch = image.Stretch;
    backImage->Center = image.Center;
    backImage->resize(image.size());
}

void TStagedObjects::moveObjectsTo(QWidget& window)
{
    for (QWidget* child : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Changing the parent makes a widget invisible, so its state is read first and restored
        // afterwards. isVisible would not do: it is false for every child while the holder is not
        // shown.
        const bool hidden = child->isHidden();
        child->setParent(&window);
        child->setVisible(!hidden);
    }
}

void readStagedObjects(const QStringList& lines, const TBlockReadSettings& settings,
                       const QString& where, TStagedObjects& staged)
{
    try {
        readPageObjects(lines, staged.holder, settings, staged);
    } catch (const TDfmError& error) {
        throw TProjectError(QStringLiteral("%1: %2").arg(where, error.describe()));
    }
}
