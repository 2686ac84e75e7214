/*
 * Converts widgets of registered classes to component text and back. Writing finds the widget's
 * class entry, takes a per-class record built from a fresh instance, and for each step that
 * forEachWritten reports either copies a ready-made line or encodes the value handed over. Reading
 * parses the whole text before it creates a widget, then assigns the properties in text order and
 * runs the class's loaded step last. Faults on both routes surface as TDfmError.
 */
#include "component_text.h"

#include "class_registry.h"
#include "dfm_text_reader.h"
#include "dfm_text_writer.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

// What writing the objects of one class starts from: the values a freshly
// made object holds, and each leaf's line of component text up to its
// value and with its fresh value, which most objects write as it is.
struct TClassWriting {
    TFreshValues fresh;
    // By step; empty for a nested one.
    std::vector<QByteArray> names;
    // Indexed by step like names, so one step number serves both vectors.
    std::vector<QByteArray> freshLines;
    qsizetype freshTextSize = 0; // the fresh lines together
};

// Made once per class: the values do not change while the program runs.
const TClassWriting& writingOf(const TClassInfo& info)
{
    static std::mutex lock;
    static std::unordered_map<const TClassInfo*, TClassWriting> known;
    // Held while the record is built, so two threads cannot both build it. The reference returned
    // outlives the lock because an unordered_map leaves its elements in place when it grows, and
    // nothing here erases one.
    const std::lock_guard guard(lock);
    auto found = known.find(&info);
    if (found == known.end()) {
        const std::unique_ptr<QWidget> fresh(info.create());
        TClassWriting writing{TFreshValues(info.table(), info.target(fresh.get())), {}, {}};
        for (const TPropStep& step : writing.fresh.steps()) {
            // Both vectors grow before the nested test. Skipping a nested step without an entry
            // would shift the later ones away from their step numbers.
            QByteArray& name = writing.names.emplace_back();
            QByteArray& line = writing.freshLines.emplace_back();
            if (step.prop->nested)
                continue;
            appendDfmPropertyName(name, step.path);
            line = name;
            appendDfmValue(line, step.freshText);
            writing.freshTextSize += line.size();
        }
        found = known.emplace(&info, std::move(writing)).first;
    }
    return found->second;
}

// Appends within the room reserved, without the general append's checks;
// an object's block takes dozens of these.
void appendWithin(QByteArray& text, const QByteArray& bytes)
{
    // Only the reservation makes this cheap; text beyond the reserved room still fits, because
    // resize then reallocates.
    const qsizetype at = text.size();
    text.resize(at + bytes.size());
    std::memcpy(text.data() + at, bytes.constData(), size_t(bytes.size()));
}

const TClassInfo& classInfoOf(const QWidget& component)
{
    const TClassInfo* info = TClassRegistry::instance().of(component);
    if (!info)
        throw TDfmError(0, QStringLiteral("class %1 cannot be written as component text")
                               .arg(QLatin1String(component.metaObject()->className())));
    return *info;
}

} // namespace

TDfmObject componentTextObject(QWidget& component)
{
    const TClassInfo& info = classInfoOf(component);
    TDfmObject object;
    object.name = component.objectName();
    object.className = info.className;
    object.properties = writtenProperties(info, component);
    return object;
}

std::vector<TDfmProperty> writtenProperties(const TClassInfo& info, QWidget& component)
{
    return storedProperties(info.table(), info.target(&component), &writingOf(info).fresh);
}

QByteArray componentBlockText(QWidget& component)
{
    const TClassInfo& info = classInfoOf(component);
    const TClassWriting& writing = writingOf(info);
    QByteArray text;
    // The extra 256 bytes leave room for the object's first line, its end and values longer than
    // the fresh ones.
    text.reserve(writing.freshTextSize + 256);
    appendDfmObjectStart(text, component.objectName(), info.className);
    forEachWritten(writing.fresh, info.target(&component), [&](size_t step, const TDfmValue* value) {
        if (value) {
            appendWithin(text, writing.names[step]);
            appendDfmValue(text, *value);
        } else {
            appendWithin(text, writing.freshLines[step]);
        }
    });
    appendDfmObjectEnd(text);
    return text;
}

QByteArray writeComponentText(QWidget& component)
{
    QByteArray text = componentBlockText(component);
    text += "\r\n";
    return text;
}

QByteArray writeUnnamedComponentText(QWidget& component)
{
    // Goes through the object tree because the name can be cleared there without touching the
    // widget's own objectName.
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
    // Child objects parse, but are refused here before a widget exists.
    if (!object.children.empty())
        throw TDfmError(
            object.children.front().line,
            QStringLiteral("an object inside %1 is not supported").arg(object.className));
    // Owned from the start, so an exception from a later assignment deletes the widget.
    std::unique_ptr<QWidget> component(info->create());
    component->setObjectName(object.name);
    void* target = info->target(component.get());
    for (const TDfmProperty& property : object.properties)
        assignProperty(info->table(), target, property, info->className);
    // Runs after the last assignment, so the widget sees the complete set of values.
    info->loaded(component.get());
    return component;
}
