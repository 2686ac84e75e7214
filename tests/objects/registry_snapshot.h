/*
 * Builds registered objects by class name and reads their properties through the class table, so
 * that tests can compare values by path without knowing the C++ type. valueAt searches the
 * snapshot that tableSnapshot takes, and expectFreshValues does this for whole lists of expected
 * defaults. The small builders make the values to compare with, and describe turns them into text
 * for failure messages.
 */
#pragma once

#include "objects/class_registry.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Helpers for tests that look at objects through their class's table.

inline std::unique_ptr<QWidget> createRegistered(const QString& className)
{
    const TClassInfo* info = TClassRegistry::instance().find(className);
    if (!info)
        throw std::invalid_argument("not registered: " + className.toStdString());
    // The caller owns the object, which has no parent yet.
    return std::unique_ptr<QWidget>(info->create());
}

inline std::vector<TDfmProperty> tableSnapshot(QWidget& component)
{
    const TClassInfo* info = TClassRegistry::instance().of(component);
    if (!info)
        throw std::invalid_argument(std::string("not registered: ") +
                                    component.metaObject()->className());
    return propertySnapshot(info->table(), info->target(&component));
}

inline std::optional<TDfmValue> valueAt(QWidget& component, const QString& path)
{
    // Takes a full snapshot on each call and looks for the exact path, such as "Font.Name". The
    // value is copied out before the snapshot goes away.
    for (const TDfmProperty& property : tableSnapshot(component))
        if (property.path == path)
            return property.value;
    // Tells a property that does not exist apart from one whose value is empty.
    return std::nullopt;
}

// A value as component text shows it, for failure messages.
inline std::string describe(const TDfmValue& value)
{
    switch (value.kind) {
    case TDfmValue::Kind::Integer:
        return std::to_string(value.integer);
    case TDfmValue::Kind::Identifier:
        return value.text.toStdString();
    case TDfmValue::Kind::String:
        return "'" + value.text.toStdString() + "'";
    case TDfmValue::Kind::Set:
        return "[" + value.items.join(", ").toStdString() + "]";
    case TDfmValue::Kind::Binary:
        return "{" + value.bytes.toHex().toUpper().toStdString() + "}";
    case TDfmValue::Kind::List:
        return "(" + value.items.join(" ").toStdString() + ")";
    }
    // Reached only if kind holds none of the listed values.
    return {};
}

inline TDfmValue number(qint64 n)
{
    return TDfmValue::fromInteger(n);
}
inline TDfmValue ident(const char* identifier)
{
    return TDfmValue::fromIdentifier(QString::fromLatin1(identifier));
}
inline TDfmValue str(const char* s)
{
    return TDfmValue::fromString(QString::fromUtf8(s));
}

// One expected value of a fresh object: class, property path, value.
struct TDefaultRow {
    const char* className;
    const char* path;
    TDfmValue expected;
};

// Checks every row on a freshly made object of its class.
inline void expectFreshValues(const std::vector<TDefaultRow>& rows)
{
    for (const TDefaultRow& row : rows) {
        // A new object for each row, so that no row sees what another left behind.
        const std::unique_ptr<QWidget> fresh = createRegistered(row.className);
        const std::optional<TDfmValue> actual = valueAt(*fresh, row.path);
        if (!actual) {
            ADD_FAILURE() << row.className << " has no property " << row.path;
            // Goes on with the next row, so one missing property does not keep the others from
            // being checked.
            continue;
        }
        EXPECT_TRUE(*actual == row.expected)
            << row.className << "." << row.path << " is " << describe(*actual) << ", expected "
            << describe(row.expected);
    }
}
