/*
 * Keeps the old and new values of one object's properties in lists that share an index with the
 * paths, and assigns one list or the other for undo and redo.
 */
#include "object_properties_command.h"

#include "object_properties.h"

#include <stdexcept>

TObjectPropertiesCommand::TObjectPropertiesCommand(const QString& text, QWidget& object,
                                                   std::vector<TDfmProperty> values)
    : QUndoCommand(text)
    , m_object(&object)
{
    for (TDfmProperty& value : values) {
        // Read before anything is assigned, so the command must be made while the object still has
        // its old values.
        std::optional<TDfmValue> old = objectProperty(object, value.path);
        if (!old)
            throw std::logic_error("no property " + value.path.toStdString());
        m_paths.append(value.path);
        m_before.push_back(std::move(*old));
        m_after.push_back(std::move(value.value));
    }
}

void TObjectPropertiesCommand::redo()
{
    assign(m_after);
}

void TObjectPropertiesCommand::undo()
{
    assign(m_before);
}

void TObjectPropertiesCommand::assign(const std::vector<TDfmValue>& values)
{
    // The pointer clears itself when the widget is destroyed; undo and redo then do nothing.
    if (!m_object)
        return;
    for (qsizetype i = 0; i < m_paths.size(); ++i)
        setObjectProperty(*m_object, m_paths[i], values[std::size_t(i)]);
}
