#pragma once

#include "discbuild/disc_problem.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TDesignerDocument;
struct TDesignerSettings;
struct TPageToWrite;

// Where a save writes besides the base folder, and what it writes there.
struct TSaveTarget {
    const TDesignerSettings& settings;
    QString settingsFile;
    QString executablePath; // the running executable, copied as the player
    // Told what the check finds (nothing when it finds no problem); the
    // save goes on whatever it finds. Without it a save does not check.
    std::function<void(const std::vector<TDiscProblem>&)> reportProblems = {};
};

// What the check finds in the document as it stands, against the files of
// its base folder.
std::vector<TDiscProblem> checkDocument(TDesignerDocument& document);

// The pages of the document with what their design windows hold.
std::vector<TPageToWrite> pagesToWrite(TDesignerDocument& document);

// Save: the check, the project, the settings file, then autorun.ico, autorun.inf and
// the player in the base folder. A project that cannot be written ends the
// save with a TProjectError and leaves the document modified; a later step
// that fails does not stop the rest, and the returned texts say which failed
// and why (empty when all went well).
QStringList saveProject(TDesignerDocument& document, const TSaveTarget& target);
