// The design window's drop path: items of the template strip become objects
// on the page, or its background picture.
#include "edit_form.h"

#include "controls/picture_control.h"
#include "design_context.h"
#include "grab_controller.h"
#include "object_properties.h"
#include "objects/dfm_value.h"
#include "objects/object_blocks.h"
#include "objects/object_factory.h"
#include "objects/object_kinds.h"
#include "project/project_files.h"
#include "services/message_service.h"
#include "surface_commands.h"

#include <QDir>
#include <QUndoStack>

#include <memory>

void TEditForm::dropTemplates(QPoint point)
{
    const QStringList files =
        m_context.selectedTemplateFiles ? m_context.selectedTemplateFiles() : QStringList();
    // Returning before beginMacro keeps an empty step off the undo stack.
    if (files.isEmpty())
        return;
    // The macro joins what the whole drop records into one undo step; a loop that stops early
    // still reaches endMacro below.
    if (m_context.undoStack)
        m_context.undoStack->beginMacro(QStringLiteral("Drop"));
    for (const QString& file : files)
        if (!dropOne(file, point))
            break;
    if (m_context.undoStack)
        m_context.undoStack->endMacro();
    Q_EMIT selectionChanged();
}

bool TEditForm::dropOne(const QString& file, QPoint point)
{
    QStringList lines = readPackedLines(file).value_or(QStringList());
    lines.removeIf([](const QString& line) { return line.trimmed().startsWith(u"On"); });
    // Takes what follows the first colon: "object Image1: TImage" gives "TImage". An unreadable
    // file leaves no lines and so an empty class name.
    const QString className =
        lines.isEmpty() ? QString() : lines.first().section(QLatin1Char(':'), 1).trimmed();
    const int gx = m_resizer->GridX;
    const int gy = m_resizer->GridY;
    // Integer division snaps to the grid: with a step of 8, x = 21 gives 21 / 8 * 8 = 16.
    const QPoint place(point.x() / gx * gx, point.y() / gy * gy);
    TBlockReadSettings settings;
    settings.reader = TBlockReader::Designer;
    if (m_context.templateGroupFolder)
        settings.pictureFolder = settings.templateGroupFolder = m_context.templateGroupFolder();
    std::unique_ptr<QWidget> object;
    try {
        object.reset(readDroppedObject(lines, *this, place, settings));
    } catch (const TDfmError& error) {
        // A file that fails to read is reported and skipped; true lets dropTemplates go on with
        // the next.
        showInformation(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), error.describe()));
        return true;
    }
    // An image template supplies just its picture, for the page background; the control read is
    // deleted on return. False ends the drop, so files after it are not placed.
    if (className.compare(QLatin1String("TImage"), Qt::CaseInsensitive) == 0) {
        if (const auto* image = qobject_cast<const TImage*>(object.get()))
            record(new TBackImageCommand(*this, image->Picture));
        return false;
    }
    if (kindOf(*object) == kindNone)
        return true;
    const QString name = TObjectFactory().nameObject(*object, *this);
    setObjectProperty(*object, QStringLiteral("CommentName"), TDfmValue::fromString(name));
    if (kindOf(*object) != kindBrowser && kindOf(*object) != kindAvi &&
        kindOf(*object) != kindFlash) {
        setObjectProperty(*object, QStringLiteral("CommentViewer"), TDfmValue::fromString({}));
        setObjectProperty(*object, QStringLiteral("GraphicCommentViewer"),
                          TDfmValue::fromString({}));
    }
    object->move(place);
    // Released so that the object outlives this function; the undo command refers to it from here
    // on.
    QWidget* dropped = object.release();
    record(new TPlaceObjectCommand(*this, *dropped, TObjectArrival::Dropped));
    // Selecting anew for each object leaves the last one dropped selected.
    m_resizer->selectOnly(m_resizer->frameOf(dropped));
    return true;
}
