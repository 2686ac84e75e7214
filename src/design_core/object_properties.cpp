/*
 * Reads and writes a widget's properties by dotted path: the registry gives the class's info, its
 * table resolves the path, and the info turns the widget into the instance the table's accessors
 * work on. The text and truth readers build on objectProperty(), so to them a missing property is
 * an empty text.
 */
#include "object_properties.h"

#include "objects/class_registry.h"
#include "objects/property_table.h"
#include "valuenames/value_names.h"

std::optional<TDfmValue> objectProperty(const QWidget& object, const QString& path)
{
    const TClassInfo* info = TClassRegistry::instance().of(object);
    if (!info)
        return std::nullopt;
    const std::optional<TPropPath> found = findPropertyPath(info->table(), path);
    // A property the table has no reader for counts as missing too.
    if (!found || !found->prop->current)
        return std::nullopt;
    // Only read: the table's accessors take any instance.
    void* target = info->target(const_cast<QWidget*>(&object));
    // Where the path has an owner step, it leads from the target to the object holding the
    // property.
    return found->prop->current(found->owner ? found->owner(target) : target);
}

QString objectPropertyText(const QWidget& object, const QString& path)
{
    const std::optional<TDfmValue> value = objectProperty(object, path);
    return value ? value->text : QString();
}

bool objectPropertyIsTrue(const QWidget& object, const QString& path)
{
    return textToTruth(objectPropertyText(object, path));
}

void setObjectProperty(QWidget& object, const QString& path, const TDfmValue& value)
{
    const TClassInfo* info = TClassRegistry::instance().of(object);
    if (!info || !findPropertyPath(info->table(), path))
        return;
    assignProperty(info->table(), info->target(&object), {path, value}, info->className);
}
