#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class TAutoRunForm;
class TPageList;
class TPlayerProject;
class QEventLoop;

// What the page windows of one run share: the pages, the base folder,
// whether this is the player or the designer's preview, the fade steps in
// force, and the end of the run.
class TPlayerSession : public QObject {
    Q_OBJECT
public:
    // `project` builds windows for pages not shown yet; null in the
    // designer's preview, whose pages all have windows already.
    TPlayerSession(TPageList& pages, TPlayerProject* project, const QString& baseFolder,
                   bool previewMode);

    TPageList& pages() const { return m_pages; }
    // Without a trailing separator; stored relative names begin with one.
    const QString& baseFolder() const { return m_baseFolder; }
    // The local path of a stored relative name, found regardless of case,
    // with ".." and symbolic links followed. Empty when that leads out of
    // the base folder: nothing is opened then, and the visitor is told, once
    // for each name.
    QString filePath(const QString& storedName) const;
    // Whether a stored name stays in the base folder; when not, the visitor
    // is told as by filePath().
    bool staysOnDisc(const QString& storedName) const;
    bool previewMode() const { return m_previewMode; }

    // The window named "AutoRunForm"; null before it exists.
    TAutoRunForm* mainPage() const { return m_mainPage; }
    void setMainPage(TAutoRunForm* window) { m_mainPage = window; }

    // The window of the first page with that PageName, built when needed;
    // null when no page has that name or its objects cannot be read.
    TAutoRunForm* pageWindowByName(const QString& pageName);
    // The same for the first page of a kind, by TabName.
    TAutoRunForm* pageWindowByTab(const QString& tabName);
    // Gives a window back once it closed for good; it is built anew when
    // needed again.
    void release(TAutoRunForm& window);

    bool startupSequenceRun = false;
    int fadeInStep = 0; // opacity steps of the page shown last with a fade
    int fadeOutStep = 0;

    bool hasEnded() const { return m_ended; }
    // Ends the run: every page loop returns and nothing more is shown.
    void end();

Q_SIGNALS:
    void ended();

private:
    TAutoRunForm* windowOf(int pageIndex);
    std::optional<QString> confinedPath(const QString& storedName) const;

    TPageList& m_pages;
    TPlayerProject* m_project;
    QString m_baseFolder;
    bool m_previewMode;
    TAutoRunForm* m_mainPage = nullptr;
    bool m_ended = false;
    mutable QSet<QString> m_refusedNames; // told already
};
