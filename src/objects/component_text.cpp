#include "component_text.h"

#include "class_registry.h"
#include "dfm_text_reader.h"
#include "dfm_text_writer.h"

#include <mutex>
#include <unordered_map>

namespace {

// Made once per class: the values do not change while the program runs.
const TFreshValues& freshValuesOf(const TClassInfo& info)
{
    static std::mutex lock;
    static std::unordered_map<const TClassInfo*, TFreshValues> known;
    const std::lock_guard guard(lock);
    auto found = known.find(&info);
    if (found == known.end()) {
        const std::unique_ptr<QWidget> fresh(info.create());
        found = known.try_emplace(&info, info.table(), info.target(fresh.get())).first;
    }
    return found->second;
}

} // namespace

TDfmObject componentTextObject(QWidget& component)
{
    const TClassInfo* info = TClassRegistry::instance().of(component);
    if (!info)
        throw TDfmError(0, QStringLiteral("class %1 cannot be written as component text")
                               .arg(QLatin1String(component.metaObject()->className())));
    TDfmObject object;
    object.name = component.objectName();
    object.className = info->className;
    object.properties = writtenProperties(*info, component);
    return object;
}

std::vector<TDfmProperty> writtenProperties(const TClassInfo& info, QWidget& component)
{
    return storedProperties(info.table(), info.target(&component), &freshValuesOf(info));
}

QByteArray writeComponentText(QWidget& component)
{
    return writeDfmText(componentTextObject(component));
}

QByteArray writeUnnamedComponentText(QWidget& component)
{
    TDfmObject object = componentTextObject(component);
    object.name.clear();
    return writeDfmText(object);
}

std::unique_ptr<QWidget> readComponentText(const QByteArray& text)
{
    const TDfmObject object = readDfmText(text);
    const TClassInfo* info = TClassRegistry::instance().find(object.className);
    if (!info)
        throw TDfmError(object.line, QStringLiteral("class %1 is not known").arg(object.className));
    if (!object.children.empty())
        throw TDfmError(
            object.children.front().line,
            QStringLiteral("an object inside %1 is not supported").arg(object.className));
    std::unique_ptr<QWidget> component(info->create());
    component->setObjectName(object.name);
    void* target = info->target(component.get());
    for (const TDfmProperty& property : object.properties)
        assignProperty(info->table(), target, property, info->className);
    info->loaded(component.get());
    return component;
}
