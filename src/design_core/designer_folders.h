#pragma once

#include <QString>

// Where the designer keeps its things. Beside the executable as a rule; when
// that folder cannot be written (a system-wide installation), the settings
// file goes to the user's configuration folder and the default project to
// the user's data folder.
struct TDesignerFolders {
    QString designerFolder;       // the executable's folder: templates, help, shipped projects
    QString settingsFile;         // Quillmere.ini
    QString defaultProjectFolder; // DefaultPath when the settings name none
    bool userFolders = false;     // the fallback is in use
};

// A file an installation for all users puts into the designer folder: that
// folder belongs to the package manager even where the user (root) could
// write it, so the user's folders serve instead.
inline const QString systemWideMarkerName = QStringLiteral("installed-system-wide");

TDesignerFolders designerFolders(const QString& designerFolder);
// The same with the decision made by the caller (tests).
TDesignerFolders designerFolders(const QString& designerFolder, bool designerFolderWritable);

// Gives a default project folder in the user's data folder the shipped
// project the first time, so that the first start opens it there; does
// nothing when the folder exists or for a default beside the executable.
void provideDefaultProject(const TDesignerFolders& folders);
