#pragma once

#include <QString>
#include <QTextStream>

// "dfm FILE [--check]": reads one component (as text, or packed), lists its
// class, name and stored properties, then writes it back out. With check,
// the exit code says whether the rewrite equals the input byte for byte.
int dfmCommand(const QString& path, bool check, QTextStream& out, QTextStream& errors);
