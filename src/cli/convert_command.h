#pragma once

#include "template_conversion/template_conversion.h"

#include <QString>
#include <QTextStream>

#include <optional>

// The direction that "--to-text" or "--to-temp" names; none for any other
// option.
std::optional<TConversionDirection> conversionDirectionOption(const QString& option);

// "convert --to-text|--to-temp FOLDER": converts the templates and example
// projects under FOLDER as the designer's converter does, printing each
// phase, group and file. Exit code 1 when the folder is missing or a file
// could not be converted.
int convertCommand(TConversionDirection direction, const QString& folder, QTextStream& out,
                   QTextStream& errors);
