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

    // Frees a window built by materialise once the event that closed it is
    // done, and keeps its page pending so that it can be built again.
    void release(TAutoRunForm& window);

private:
    struct TBuiltWindow {
        std::unique_ptr<TAutoRunForm> window;
        std::unique_ptr<mt_AutoList> entry; // to build it again after a release
    };

    TPageList& m_pages;
    TAutoRunForm& m_mainWindow;
    TCustomHintLabel& m_hintSettings;
    QString m_baseFolder;
    std::vector<TBuiltWindow> m_windows;
};
