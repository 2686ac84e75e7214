/*
 * Turns the designer's settings into ini text and back. Two tables pair each key with a pointer to
 * its member, and both reading and writing loop over them, so the two directions cannot drift
 * apart. DefaultPath stands outside the tables because it is a string in a section of its own. The
 * file functions only add the disk access around the text functions.
 */
#include "designer_settings.h"

#include "ini_text.h"
#include "whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString optionSection = QStringLiteral("Option");
const QString startSection = QStringLiteral("Start");

// Every key of the file with its member, in the order the file lists them.
struct IntegerKey {
    // The key is spelled as in the file, and renaming it would make existing files lose that
    // setting. Colours fit this member type too, so they are written as decimal numbers.
    const char* key;
    int TDesignerSettings::*member;
};
struct BooleanKey {
    const char* key;
    bool TDesignerSettings::*member;
};

// A new integer setting needs only its member and a row here. The row's place sets its place in
// the file.
constexpr IntegerKey integerKeys[] = {
    {"GridX", &TDesignerSettings::GridX},         {"GridY", &TDesignerSettings::GridY},
    {"BackColor", &TDesignerSettings::BackColor}, {"GridColor", &TDesignerSettings::GridColor},
    {"NColor", &TDesignerSettings::NColor},       {"MColor", &TDesignerSettings::MColor},
    {"LColor", &TDesignerSettings::LColor},
};

constexpr BooleanKey booleanKeys[] = {
    {"DisplayGrid", &TDesignerSettings::DisplayGrid},
    {"SnaptoGrid", &TDesignerSettings::SnaptoGrid},
    {"KeepInForm", &TDesignerSettings::KeepInForm},
    {"DesignSound", &TDesignerSettings::DesignSound},
    {"DesignHint", &TDesignerSettings::DesignHint},
    {"Show", &TDesignerSettings::Show},
};

// One entry of the file: "GridX" with "8" gives GridX=8 and a CR LF.
QByteArray line(const char* key, const QString& value)
{
    return QByteArray(key) + '=' + value.toUtf8() + "\r\n";
}

} // namespace

TDesignerSettings designerSettingsFromText(const QByteArray& bytes,
                                           const QString& defaultProjectFolder)
{
    const TIniText ini(bytes);
    // Starts with the defaults of the struct; the loops pass each member's present value as the
    // fallback for its key.
    TDesignerSettings settings;
    for (const IntegerKey& entry : integerKeys)
        settings.*entry.member =
            ini.integer(optionSection, QLatin1String(entry.key), settings.*entry.member);
    for (const BooleanKey& entry : booleanKeys)
        settings.*entry.member =
            ini.boolean(optionSection, QLatin1String(entry.key), settings.*entry.member);
    settings.DefaultPath =
        ini.text(startSection, QStringLiteral("DefaultPath"), defaultProjectFolder);
    return settings;
}

TDesignerSettings readDesignerSettings(const QString& path, const QString& defaultProjectFolder)
{
    QFile file(path);
    // Any failure to open, not just a missing file, ends in the defaults, since empty bytes hold
    // no keys.
    if (!file.open(QIODevice::ReadOnly))
        return designerSettingsFromText({}, defaultProjectFolder);
    return designerSettingsFromText(file.readAll(), defaultProjectFolder);
}

QByteArray designerSettingsText(const TDesignerSettings& settings)
{
    QByteArray text = "[Option]\r\n";
    for (const IntegerKey& entry : integerKeys)
        text += line(entry.key, QString::number(settings.*entry.member));
    for (const BooleanKey& entry : booleanKeys)
        text += line(entry.key, settings.*entry.member ? QStringLiteral("1") : QStringLiteral("0"));
    // Keys belong to the section header above them, so this must follow all the option keys and
    // precede DefaultPath.
    text += "[Start]\r\n";
    text += line("DefaultPath", settings.DefaultPath);
    return text;
}

void writeDesignerSettings(const QString& path, const TDesignerSettings& settings)
{
    // The user's configuration folder may not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    writeWholeFile(path, designerSettingsText(settings));
}
