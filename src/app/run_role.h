#pragma once

#include <QString>
#include <QStringList>

enum class TRunRole { None, Designer, Converter, Player };

// Command-line switches, compared with the parameters in lower case and only
// as whole parameters.
inline const QString TestRunSwitch = QStringLiteral("7065mkpeek5607");
inline const QString ConversionSwitch = QStringLiteral("prepareprepareprepare6413");

// The executable's file name decides the role; the platform's ".exe" suffix
// is accepted too, and letter case is ignored.
bool isDesignerFileName(const QString& fileName);
bool isPlayerFileName(const QString& fileName);

bool hasSwitch(const QStringList& parameters, const QString& switchLiteral);

TRunRole chooseRole(const QString& executableFileName, const QStringList& parameters);
