#pragma once

#include "player_start.h"
#include "run_role.h"

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class TConvertForm;
class TMainForm;
class TPlayerProjectPreread;

// The windows and state one role brings up at start: the player's (empty for
// the designer) and the designer's. The designer's go first.
struct TRunningApp : TPlayerRun {
    TRunningApp();
    ~TRunningApp();

    TRunRole role = TRunRole::None;
    QString executableFileName;

    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TConvertForm> convertForm;

    // The application's main window: the process ends when it closes. Null
    // when the executable's name names no role.
    QWidget* mainWindow() const;
    // Shows the windows the role opens with; when the player's project
    // could not be read, tells why instead and ends the run.
    void showWindows() const;
};

// Brings up the role that the executable's file name and the parameters
// choose; creates nothing when the name names no role. The player takes its
// project from `projectRead` where the caller started the read early, and
// reads it now otherwise.
std::unique_ptr<TRunningApp> startUp(const QString& executablePath, const QStringList& parameters,
                                     TPlayerProjectPreread* projectRead = nullptr);
