#pragma once

#include "objects/dfm_value.h"

#include <QString>

#include <optional>

class QWidget;

// An object's published property at a dotted path, through its class's
// property table; nullopt when the object's class has no such property.
std::optional<TDfmValue> objectProperty(const QWidget& object, const QString& path);
// The property's text (a string or an identifier); empty when missing.
QString objectPropertyText(const QWidget& object, const QString& path);
// True when the property holds the identifier True, by the stored files' rule.
bool objectPropertyIsTrue(const QWidget& object, const QString& path);
// Sets the property when the object's class has it.
void setObjectProperty(QWidget& object, const QString& path, const TDfmValue& value);
