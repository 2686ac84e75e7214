#pragma once

#include "project/project_reader.h"
#include "storage/page_list.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TAutoRunForm;
class TCustomHintLabel;
struct mt_AutoList;

// The project as the player holds it: the main page on the main window at
// once, every other page packed until it is first needed. It owns the
// windows it builds; the main window is the caller's.
class TPlayerProject final : public TPageWindowOwner {
public:
    TPlayerProject(TPageList& pages, TAutoRunForm& mainWindow, TCustomHintLabel& hintSettings,
                   const QString& baseFolder);
    ~TPlayerProject() override;
    TPlayerProject(const TPlayerProject&) = delete;
    TPlayerProject& operator=(const TPlayerProject&) = delete;

    // Reads the project file and the main page's objects. A malformed or
    // damaged project, or one without a main page, throws TProjectError and
    // leaves the pages, the window and the settings as they were. The
    // object files of the other pages are checked when they are built.
    void read(const QString& projectFile);
    // The same, from the file's data as readProjectFileData read it
    // (possibly on another thread).
    void read(TProjectFileRead fileRead);

    // The window of a page that has not been shown yet, built from its
    // pending entry; the existing window when it was built before; null
    // for an unknown page. Throws TProjectError for malformed objects or a
    // damaged object file; a missing one gives a page without objects.
    TAutoRunForm* materialise(const QString& pageName, const QString& tabName);

    // Frees a window built by materialise once the event that closed it is
    // done, and keeps its page pending so that it can be built again.
    void release(TAutoRunForm& window);

    // A page leaves the list: the window built for it goes too.
    void pageFreed(A_CForm& page) override;

private:
    struct TBuiltWindow {
        std::unique_ptr<TAutoRunForm> window;
        std::unique_ptr<mt_AutoList> entry; // to build it again after a release
    };

    // Hands the window to Qt to delete once the event under way is done,
    // since it may be the one that led here.
    void freeBuilt(std::vector<TBuiltWindow>::iterator built);

    TPageList& m_pages;
    TAutoRunForm& m_mainWindow;
    TCustomHintLabel& m_hintSettings;
    QString m_baseFolder;
    QStringList m_withoutObjectFile; // TabNames of pages whose object file is missing
    std::vector<TBuiltWindow> m_windows;
};
