#pragma once

#include <QString>

#include <memory>
#include <vector>

class TAutoRunForm;
class TCustomHintLabel;
class TPageList;
struct mt_AutoList;

// The project as the player holds it: the main page on the main window at
// once, every other page packed until it is first needed.
class TPlayerProject {
public:
    TPlayerProject(TPageList& pages, TAutoRunForm& mainWindow, TCustomHintLabel& hintSettings,
                   const QString& baseFolder);
    ~TPlayerProject();

    // Reads the project file. A malformed project throws TProjectError and
    // leaves the pages, the window and the settings as they were.
    void read(const QString& projectFile);

    // The window of a page that has not been shown yet, built from its
    // pending entry; the existing window when it was built before; null
    // for an unknown page. Throws TProjectError for malformed objects.
    TAutoRunForm* materialise(const QString& pageName, const QString& tabName);

private:
    TPageList& m_pages;
    TAutoRunForm& m_mainWindow;
    TCustomHintLabel& m_hintSettings;
    QString m_baseFolder;
    std::vector<std::unique_ptr<TAutoRunForm>> m_windows;
};
