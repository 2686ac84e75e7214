/*
 * Turns the executable's file name into a role, comparing names after ASCII upper-casing.
 * Parameters count only under the designer's name, where the conversion switch selects Converter
 * instead of Designer; a name that matches neither program gives None.
 */
#include "run_role.h"

namespace {

// ASCII upper-casing only: Unicode case mapping would let a name such as
// "autor\u0131n" (dotless i) pass for the player.
QString asciiUpper(QString text)
{
    // Only a to z change: 'b' is 98, and 98 - 97 + 65 = 66 is 'B'.
    for (QChar& c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return text;
}

bool namesExecutable(const QString& fileName, QLatin1String stem)
{
    const QString upper = asciiUpper(fileName);
    const QString wanted = asciiUpper(stem);
    // The suffix is optional but nothing else may follow: "AutoRun" and "autorun.exe" match,
    // "autorun.bin" does not.
    return upper == wanted || upper == wanted + QStringLiteral(".EXE");
}

} // namespace

bool isDesignerFileName(const QString& fileName)
{
    return namesExecutable(fileName, QLatin1String("Quillmere"));
}

bool isPlayerFileName(const QString& fileName)
{
    return namesExecutable(fileName, QLatin1String("autorun"));
}

bool hasSwitch(const QStringList& parameters, const QString& switchLiteral)
{
    for (const QString& parameter : parameters)
        if (asciiUpper(parameter) == asciiUpper(switchLiteral))
            return true;
    return false;
}

TRunRole chooseRole(const QString& executableFileName, const QStringList& parameters)
{
    if (isDesignerFileName(executableFileName))
        return hasSwitch(parameters, ConversionSwitch) ? TRunRole::Converter : TRunRole::Designer;
    if (isPlayerFileName(executableFileName))
        return TRunRole::Player;
    return TRunRole::None;
}
