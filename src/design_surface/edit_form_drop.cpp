// The design window's drop path: items of the template strip become objects
// on the page, or its background picture.
#include "edit_form.h"

#include "controls/picture_control.h"
#include "design_core/design_context.h"
#include "design_core/object_properties.h"
#include "objects/dfm_value.h"
#include "objects/object_blocks.h"
#include "objects/object_factory.h"
#include "objects/object_kinds.h"
#include "project/project_files.h"
#include "resizer.h"
#include "services/message_service.h"
#include "surface_commands.h"

#include <QDir>
#include <QUndoStack>

#include <memory>
#include <vector>

// Works in two passes, readTemplate for each file and then placeDropped for each object that came
// out, so that one undo takes back the whole drop. If nothing was read, it returns before the
// macro opens and before the signal is sent.
void TEditForm::dropTemplates(QPoint point)
{
    const QStringList files =
        m_context.selectedTemplateFiles ? m_context.selectedTemplateFiles() : QStringList();
    const int gx = m_resizer->settings().GridX;
    const int gy = m_resizer->settings().GridY;
    // Integer division drops the remainder, so the place is the grid point up and left of the
    // mouse: with steps of 8, (37, 21) becomes (32, 16). Every item of the drop shares this place.
    const QPoint place(point.x() / gx * gx, point.y() / gy * gy);
    // Everything is read before anything is placed, so that templates that
    // cannot be read leave no empty step on the undo stack.
    std::vector<std::unique_ptr<QWidget>> dropped;
    for (const QString& file : files) {
        std::unique_ptr<QWidget> object = readTemplate(file, place);
        if (!object)
            continue;
        // Asked before the move, because the pointer is empty afterwards.
        const bool backImage = kindOf(*object) == kindPicture;
        dropped.push_back(std::move(object));
        if (backImage)
            break; // a back image ends the drop
    }
    if (dropped.empty())
        return;
    if (m_context.undoStack)
        m_context.undoStack->beginMacro(QStringLiteral("Drop"));
    for (std::unique_ptr<QWidget>& object : dropped)
        placeDropped(std::move(object), place);
    if (m_context.undoStack)
        m_context.undoStack->endMacro();
    Q_EMIT selectionChanged();
}

std::unique_ptr<QWidget> TEditForm::readTemplate(const QString& file, QPoint place)
{
    QStringList lines = readPackedLines(file).value_or(QStringList());
    // The test is case-sensitive and ignores indentation; the lines it matches never reach the
    // reader.
    lines.removeIf([](const QString& line) { return line.trimmed().startsWith(u"On"); });
    TBlockReadSettings settings;
    settings.reader = TBlockReader::Designer;
    if (m_context.templateGroupFolder)
        settings.pictureFolder = settings.templateGroupFolder = m_context.templateGroupFolder();
    std::unique_ptr<QWidget> object;
    try {
        object.reset(readDroppedObject(lines, *this, place, settings));
    } catch (const TDfmError& error) {
        showInformation(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), error.describe()));
        return {};
    }
    if (kindOf(*object) == kindNone)
        return {};
    return object;
}

void TEditForm::placeDropped(std::unique_ptr<QWidget> object, QPoint place)
{
    if (kindOf(*object) == kindPicture) {
        // Only the picture is handed on; the control that carried it is destroyed when this
        // function returns.
        if (const auto* image = qobject_cast<const TImage*>(object.get()))
            record(new TBackImageCommand(*this, image->Picture));
        return;
    }
    const QString name = TObjectFactory().nameObject(*object, *this);
    setObjectProperty(*object, QStringLiteral("CommentName"), TDfmValue::fromString(name));
    if (kindOf(*object) != kindBrowser && kindOf(*object) != kindAvi &&
        kindOf(*object) != kindFlash) {
        setObjectProperty(*object, QStringLiteral("CommentViewer"), TDfmValue::fromString({}));
        setObjectProperty(*object, QStringLiteral("GraphicCommentViewer"),
                          TDfmValue::fromString({}));
    }
    object->move(place);
    // The command gets the object by reference, so the unique pointer must let go first, or it
    // would delete an object that is on the page.
    QWidget* dropped = object.release();
    record(new TPlaceObjectCommand(*this, *dropped, TObjectArrival::Dropped));
    // The frame can be looked up only after the recorded command has put the object on the page.
    // Each object replaces the selection, so after a drop of several the last one placed stays
    // selected.
    m_resizer->selectOnly(m_resizer->frameOf(dropped));
}
