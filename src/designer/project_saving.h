#pragma once

#include <QString>

#include <vector>

class TDesignerDocument;
struct TDesignerSettings;
struct TPageToWrite;

// Where a save writes besides the base folder, and what it writes there.
struct TSaveTarget {
    const TDesignerSettings& settings;
    QString settingsFile;
    QString executablePath; // the running executable, copied as the player
};

// The pages of the document with what their design windows hold.
std::vector<TPageToWrite> pagesToWrite(TDesignerDocument& document);

// Save: the project, the settings file, then autorun.ico, autorun.inf and
// the player in the base folder. A project that cannot be written ends the
// save, says why and leaves the document modified; a later step that fails
// is told, and the rest of the save stands. False when the project was not
// written.
bool saveProject(TDesignerDocument& document, const TSaveTarget& target);
