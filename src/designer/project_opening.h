#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class TDesignPages;
class TDesignerDocument;

// The project file of a base folder, found without regard to letter case.
QString projectFileIn(const QString& baseFolder);
bool holdsProject(const QString& baseFolder);

// The project of the base folder as a new document, its pages on new tabs.
// `withoutObjectFile` receives the PageNames of pages that open empty since
// their object file is missing. Throws TProjectError; no page or tab is
// then left behind.
std::unique_ptr<TDesignerDocument> readDesignerProject(const QString& baseFolder,
                                                       TDesignPages& designPages,
                                                       QStringList& withoutObjectFile);

// A new project in the base folder: the main page alone, blank.
std::unique_ptr<TDesignerDocument> blankDesignerProject(const QString& baseFolder,
                                                        TDesignPages& designPages);

// What the author is told about pages that opened empty.
QString missingObjectFilesMessage(const QStringList& pageNames);

// Base folders whose project the designer could not read. A save there
// would put the open project in place of files the author never saw, so it
// is refused for as long as that project file is there.
class TUnreadProjects {
public:
    void remember(const QString& baseFolder, const QString& fault);
    void forget(const QString& baseFolder);
    // Throws TProjectError saying why when a save into the folder is refused.
    void requireSavable(const QString& baseFolder) const;

private:
    QMap<QString, QString> m_faults; // by absolute, clean folder path
};
