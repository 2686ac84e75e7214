#include "object_properties_command.h"

#include "objects/class_registry.h"

#include <stdexcept>

namespace {

const TClassInfo& classOf(const QWidget& object)
{
    const TClassInfo* info = TClassRegistry::instance().of(object);
    if (!info)
        throw std::logic_error("an object of a class that is not stored by name");
    return *info;
}

} // namespace

TObjectPropertiesCommand::TObjectPropertiesCommand(const QString& text, QWidget& object,
                                                   std::vector<TDfmProperty> values)
    : QUndoCommand(text)
    , m_object(&object)
{
    const TClassInfo& info = classOf(object);
    const std::vector<TDfmProperty> current = propertySnapshot(info.table(), info.target(&object));
    for (TDfmProperty& value : values) {
        const auto old = std::find_if(current.begin(), current.end(), [&](const TDfmProperty& p) {
            return p.path.compare(value.path, Qt::CaseInsensitive) == 0;
        });
        if (old == current.end())
            throw std::logic_error("no property " + value.path.toStdString());
        m_paths.append(old->path);
        m_before.push_back(old->value);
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
    if (!m_object)
        return;
    const TClassInfo& info = classOf(*m_object);
    for (qsizetype i = 0; i < m_paths.size(); ++i)
        assignProperty(info.table(), info.target(m_object), {m_paths[i], values[std::size_t(i)]},
                       info.className);
}
