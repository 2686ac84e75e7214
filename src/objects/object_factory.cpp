/*
 * Builds a new page object from a kind code and gives new or copied objects numbered names.
 * Creation looks up the kind and its registered class, places the instance on the page, applies
 * presets through the class's property table, runs the class's loaded step, and names the object
 * last. Naming scans the page's children for used numbers; for the page chosen with nameInOneGoOn,
 * the scan is kept per palette name and reused, so names changed elsewhere meanwhile go unnoticed.
 */
#include "object_factory.h"

#include "class_registry.h"
#include "controls/my_check_box.h"
#include "controls/my_edit.h"
#include "controls/my_radio_button.h"
#include "object_factory_presets.h"
#include "object_kinds.h"

#include <QSet>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

void assign(const TClassInfo& info, QWidget& object, const TDfmProperty& property)
{
    assignProperty(info.table(), info.target(&object), property, info.className);
}

// Keeps the object out of the keyboard's tab chain. The platform's TabStop
// and TabOrder go to the files only where the class publishes them.
void leaveTabChain(const TClassInfo& info, QWidget& object, int tabOrder)
{
    // Only the Tab bit is cleared, so a control that also takes focus by click still does.
    object.setFocusPolicy(Qt::FocusPolicy(object.focusPolicy() & ~Qt::TabFocus));
    if (info.table().find(QStringLiteral("TabStop")))
        assign(info, object, {"TabStop", TDfmValue::fromIdentifier(QStringLiteral("False"))});
    if (info.table().find(QStringLiteral("TabOrder")))
        assign(info, object, {"TabOrder", TDfmValue::fromInteger(tabOrder)});
}

const TFormCheck* formCheckOf(const QObject& object)
{
    if (const auto* edit = qobject_cast<const TMyEdit*>(&object))
        return &edit->check;
    if (const auto* box = qobject_cast<const TMyCheckBox*>(&object))
        return &box->check;
    if (const auto* radio = qobject_cast<const TMyRadioButton*>(&object))
        return &radio->check;
    return nullptr;
}

// One above the highest TOrder of the page's other form-check objects, 0
// when it has none.
int nextFormCheckOrder(const QWidget& page, const QObject& newcomer)
{
    // Empty means no form-check object was found, which differs from a highest order of 0: orders
    // 0, 2 and 5 give 6, a lone 0 gives 1, none gives 0.
    std::optional<int> highest;
    for (const QObject* child : page.children()) {
        if (child == &newcomer)
            continue;
        if (const TFormCheck* check = formCheckOf(*child))
            highest = std::max(highest.value_or(check->TOrder), check->TOrder);
    }
    return highest ? *highest + 1 : 0;
}

// The numbers n for which palette name + n names a child of the page other
// than the one being named: one pass over the children, however many
// numbers are taken.
QSet<int> takenNumbers(const QWidget& page, const QObject& naming, const QString& paletteName)
{
    QSet<int> taken;
    for (const QObject* child : page.children()) {
        if (child == &naming || !child->objectName().startsWith(paletteName))
            continue;
        const QStringView digits = QStringView(child->objectName()).mid(paletteName.size());
        bool ok = false;
        const int number = digits.toInt(&ok);
        // Comparing with the number written back rejects forms such as "01" or "+1", which cannot
        // clash with a generated name.
        if (ok && number > 0 && QString::number(number) == digits)
            taken.insert(number);
    }
    return taken;
}

} // namespace

TObjectFactory::TObjectFactory(TObjectFactorySettings settings)
    : m_settings(std::move(settings))
{
}

QWidget* TObjectFactory::create(int kind, QPoint point, QWidget& page) const
{
    const TKindInfo* kindEntry = kindInfo(kind);
    if (!kindEntry)
        return nullptr;
    const TClassInfo& info = *TClassRegistry::instance().find(QLatin1String(kindEntry->className));
    QWidget* object = info.create();
    object->setParent(&page);
    object->move(m_settings.grid.snap(point));
    object->resize(kindEntry->defaultSize);

    const TCreationPreset preset = creationPreset(kindEntry->kind);
    if (preset.tabOrder)
        leaveTabChain(info, *object, *preset.tabOrder);
    for (const TDfmProperty& property : preset.properties)
        assign(info, *object, property);
    // The object is already a child of the page here, so it is passed along to keep its own TOrder
    // out of the count.
    if (preset.formCheck)
        assign(info, *object,
               {"TOrder", TDfmValue::fromInteger(nextFormCheckOrder(page, *object))});
    info.loaded(object);
    // Setting a parent hides a widget in Qt, so it must be shown explicitly.
    object->show();

    const QString name = nameObject(*object, page);
    // CommentName has to wait for nameObject, which settles the number.
    assign(info, *object, {"CommentName", TDfmValue::fromString(name)});
    return object;
}

QString TObjectFactory::nameObject(QWidget& object, const QWidget& page) const
{
    const TKindInfo* kindEntry = kindInfo(kindOf(object));
    if (!kindEntry)
        throw std::invalid_argument(std::string("not an object: ") +
                                    object.metaObject()->className());
    const QString paletteName = QLatin1String(kindEntry->paletteName);
    TTakenNumbers alone;
    TTakenNumbers* taken = &alone;
    if (&page == m_namingPage) {
        auto found = m_taken.find(paletteName);
        // The scan runs on the first request for this palette name only; later calls continue from
        // the stored entry.
        if (found == m_taken.end())
            found = m_taken.insert(paletteName, {takenNumbers(page, object, paletteName), 1});
        taken = &*found;
    } else {
        alone.numbers = takenNumbers(page, object, paletteName);
    }
    int number = taken->lowestFree;
    while (taken->numbers.contains(number))
        ++number;
    // Given numbers are not added to the set, so moving past them is what prevents repeats: with
    // 1, 2 and 4 taken, the first call gives 3 and stores 4, the next gives 5.
    taken->lowestFree = number + 1;
    const QString name = paletteName + QString::number(number);
    object.setObjectName(name);
    if (m_settings.objectNamed)
        m_settings.objectNamed(name, paletteName);
    return name;
}
