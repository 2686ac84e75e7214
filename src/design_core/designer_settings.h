#pragma once

#include "platform/colour.h"

#include <QByteArray>
#include <QString>

// The designer's own settings, kept in its settings file: grid, grab and
// workspace colours, the design options, the "What's new" choice and the
// base folder opened at start.
struct TDesignerSettings {
    int GridX = 8;
    int GridY = 8;
    bool DisplayGrid = true;
    bool SnaptoGrid = true;
    bool KeepInForm = true;
    bool DesignSound = true;
    bool DesignHint = true;
    TColor BackColor = clInfoBk;
    TColor GridColor = clRed;
    TColor NColor = clRed;
    TColor MColor = clRed;
    TColor LColor = clRed;
    bool Show = true;
    QString DefaultPath;

    friend bool operator==(const TDesignerSettings&, const TDesignerSettings&) = default;
};

inline const QString designerSettingsFileName = QStringLiteral("Quillmere.ini");

// The settings in a settings file's bytes; every key that is missing or
// unreadable keeps its default, DefaultPath that of `defaultProjectFolder`.
TDesignerSettings designerSettingsFromText(const QByteArray& bytes,
                                           const QString& defaultProjectFolder);

// The settings file at `path`; a missing file gives the defaults.
TDesignerSettings readDesignerSettings(const QString& path, const QString& defaultProjectFolder);

// The whole settings file: every key in its fixed order, Booleans as 1 and
// 0, lines ending in CR LF.
QByteArray designerSettingsText(const TDesignerSettings& settings);

// Replaces the settings file as a whole, so that a failure leaves the old
// one. Throws TProjectError when it cannot be written.
void writeDesignerSettings(const QString& path, const TDesignerSettings& settings);
