/*
 * Loads cursor files into numbered slots and shows them on widgets. load parses the whole file
 * before it touches the slot. use ends the widget's running animation, then starts an animator
 * that shares the slot's cursor, or sets a still cursor directly.
 */
#include "cursor_table.h"

#include "animated_cursor_file.h"
#include "icon_cursor.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

bool hasCursorFileName(const QString& filePath)
{
    if (filePath.size() <= 4)
        return false;
    const QString extension = filePath.right(4).toLower();
    return extension == QLatin1String(".ico") || extension == QLatin1String(".ani") ||
           extension == QLatin1String(".cur");
}

// The content decides how a file is read, whatever its extension says.
std::optional<TCursorFrames> readCursorFile(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("RIFF"))
        return parseAnimatedCursor(bytes);
    const std::optional<QCursor> cursor = decodeIconCursor(bytes);
    if (!cursor)
        return std::nullopt;
    // A still cursor gets one step showing frame 0; its zero duration starts no timer, as
    // isAnimated needs more than one step.
    return TCursorFrames{{*cursor}, {TCursorStep{}}};
}

} // namespace

bool TCursorTable::load(int slot, const QString& filePath)
{
    if (!hasCursorFileName(filePath))
        return false;
    std::optional<TCursorFrames> cursor = readCursorFile(filePath);
    if (!cursor)
        return false;
    m_slots[slot] = std::make_shared<const TCursorFrames>(std::move(*cursor));
    return true;
}

void TCursorTable::use(int slot, QWidget& widget)
{
    const auto found = m_slots.find(slot);
    if (found == m_slots.end())
        return;
    // Must come first: an animator left running would put its own cursor back at its next step.
    stopAnimating(widget);
    if (found->second->isAnimated())
        m_animators.push_back(std::make_unique<TCursorAnimator>(found->second, widget));
    else
        widget.setCursor(found->second->firstCursor());
}

void TCursorTable::stopAnimating(const QWidget& widget)
{
    // Erasing an animator destroys its timer too, so no further step can fire.
    std::erase_if(m_animators, [&widget](const std::unique_ptr<TCursorAnimator>& animator) {
        return animator->widget() == nullptr || animator->widget() == &widget;
    });
}

TCursorTable& applicationCursors()
{
    // Static, so that the captureless lambda, which must convert to a plain function pointer, can
    // reach it.
    static std::unique_ptr<TCursorTable> table;
    if (!table) {
        table = std::make_unique<TCursorTable>();
        // The cursors' pixmaps and timers must go while the application that
        // made them still exists.
        qAddPostRoutine([] { table.reset(); });
    }
    return *table;
}
