#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class TAutoRunForm;
class TCustomHintLabel;
class TPageList;
class TPlayerProject;
class TPlayerProjectPreread;
class TPlayerSession;

// The windows and state the player brings up at start. Members are destroyed
// in reverse order, so the windows go before the pages they show.
struct TPlayerRun {
    TPlayerRun();
    ~TPlayerRun();

    QString baseFolder;      // the executable's folder, with its trailing '/'
    QString projectFilePath; // the project file beside the executable

    std::unique_ptr<TPageList> pages;
    std::unique_ptr<TCustomHintLabel> hintSettings;
    std::unique_ptr<TAutoRunForm> pageWindow;
    std::unique_ptr<TPlayerProject> playerProject;
    std::unique_ptr<TPlayerSession> playerSession;
    QString projectError;      // why the project could not be read
    QString projectErrorTitle; // the title it is told under: the main page's caption if readable

    // Shows the first page; when the project could not be read, tells why
    // instead and ends the run.
    void showPages() const;
    // The run ended while its first windows were being shown.
    bool hasEnded() const;
};

// Takes the project that `projectRead` read beside the executable into `run`
// and makes its windows.
void startPlayer(TPlayerRun& run, const QString& executablePath, const QStringList& parameters,
                 TPlayerProjectPreread& projectRead);
