#pragma once

#include "template_file_form.h"

#include <QList>
#include <QString>

enum class TConversionDirection {
    TextToTemp, // pack every plain-text file
    ToText,     // expand every packed file
};

// What a phase shows besides its label while it runs.
struct TPhaseLayout {
    bool groupShown = true;      // the label naming the group at work
    bool currentBarShown = true; // "Current:" with the bar of the group's files
};

// Follows a conversion run. The overall bar counts the groups of a template
// phase or the files of a folder phase; the current bar counts the files of
// the group at work. Each bar gets its maximum with the value 0 first, then
// its value advances before each item is worked on.
class TConversionObserver {
public:
    virtual ~TConversionObserver() = default;
    virtual void phaseStarted(const QString& label, TPhaseLayout layout) = 0;
    virtual void groupStarted(const QString& group) = 0;
    virtual void overallProgress(int value, int maximum) = 0;
    virtual void currentProgress(int value, int maximum) = 0;
    virtual void fileHandled(const QString& path, TFileOutcome outcome) = 0;
};

// One step of a run: a folder under the designer folder and how its files
// are told apart.
struct TConversionPhase {
    QString label;  // "Pages Template", "CDROM Template", ...
    QString folder; // relative to the designer folder, '/'-separated
    // Template phases work through the sub-folders of `folder` (the groups),
    // sorted by name; folder phases through the files of `folder` itself.
    bool grouped = false;
    // The mark of every file of a template phase; folder phases hold a
    // project and tell its project file apart by name.
    TPlainTextMark groupMark = TPlainTextMark::PageBlock;
};

// The phases of a run, in order: the page templates, the object templates,
// the CDROM project and the example projects 1 to 7.
QList<TConversionPhase> conversionPhases();

struct TConversionSummary {
    int converted = 0;
    int alreadyInForm = 0;
    int empty = 0;
    int failed = 0;
};

// Runs every phase over the designer folder. Missing folders give empty
// phases; only plain files are taken, so the pictures in sub-folders such
// as ICONS and Images stay as they are. A file that fails is left as it
// was and the run goes on.
TConversionSummary convertTemplates(const QString& designerFolder, TConversionDirection direction,
                                    TConversionObserver& observer);
