#pragma once

#include "run_role.h"

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class TAutoRunForm;
class TConvertForm;
class TMainForm;
class TCustomHintLabel;
class TPageList;
class TPlayerProject;
class TPlayerSession;

// The windows and state one role brings up at start. Members are destroyed in
// reverse order, so the windows go before the pages they show.
struct TRunningApp {
    TRunningApp();
    ~TRunningApp();

    TRunRole role = TRunRole::None;
    QString executableFileName;
    QString baseFolder;      // player: the executable's folder, with its trailing '/'
    QString projectFilePath; // player: the project file beside the executable

    std::unique_ptr<TPageList> pages;
    std::unique_ptr<TCustomHintLabel> hintSettings;
    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TConvertForm> convertForm;
    std::unique_ptr<TAutoRunForm> pageWindow;
    std::unique_ptr<TPlayerProject> playerProject;
    std::unique_ptr<TPlayerSession> playerSession;
    QString projectError;      // why the player's project could not be read
    QString projectErrorTitle; // the title it is told under: the main page's caption if readable

    // The application's main window: the process ends when it closes. Null
    // when the executable's name names no role.
    QWidget* mainWindow() const;
    // Shows the windows the role opens with; when the player's project
    // could not be read, tells why instead and ends the run.
    void showWindows() const;
    // The player's run ended while its first windows were being shown.
    bool hasEnded() const;
};

// Brings up the role that the executable's file name and the parameters
// choose; creates nothing when the name names no role.
std::unique_ptr<TRunningApp> startUp(const QString& executablePath, const QStringList& parameters);
