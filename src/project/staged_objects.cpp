#include "staged_objects.h"

#include "objects/dfm_value.h"
#include "platform/byte_string.h"
#include "platform/string_list_text.h"
#include "project_error.h"

#include <vector>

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

// A widget that changes windows walks the whole keyboard focus chain of the
// window it leaves, and the holder's chain holds every staged object: the
// holder joins the destination's window first, in one walk, so that each
// object then moves within one window and its move walks nothing. Leaving
// the window again would walk that window's chain: the emptied holder is
// freed there instead, which unlinks it alone. It joins beside the
// destination rather than inside it: a destination with a palette or font
// of its own would otherwise pass them to every object twice, once through
// the holder and once as the object moves.
void TStagedObjects::moveObjectsTo(QWidget& window)
{
    if (!holder)
        return;
    const QList<QWidget*> children = holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::vector<bool> shown;
    shown.reserve(size_t(children.size()));
    for (const QWidget* child : children)
        shown.push_back(!child->isHidden());
    QWidget* beside = window.isWindow() ? nullptr : window.parentWidget();
    holder->setParent(beside ? beside : &window);
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->setParent(&window);
        children[i]->setVisible(shown[size_t(i)]);
    }
    holder.reset();
}

void readStagedObjects(const QStringList& lines, const TBlockReadSettings& settings,
                       const QString& where, TStagedObjects& staged)
{
    readStagedObjectText(toStoredBytes(joinLines(lines)), settings, where, staged);
}

void readStagedObjectText(QByteArrayView storedText, const TBlockReadSettings& settings,
                          const QString& where, TStagedObjects& staged)
{
    try {
        readPageObjectText(storedText, *staged.holder, settings, staged);
    } catch (const TDfmError& error) {
        throw TProjectError(QStringLiteral("%1: %2").arg(where, error.describe()));
    }
}
