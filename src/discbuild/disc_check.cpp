/*
 * Collects what would not work on a finished disc: paths that leave it or lead nowhere, actions
 * with an unusable target, and names that `checkJolietNames` objects to. `run` visits the pages
 * and their objects, and the checks add their findings through `report`. That method takes the
 * page and object from `m_where`, and media targets are looked up in `m_page`, so both must be set
 * before a check is called.
 */
#include "disc_check.h"

#include "joliet_names.h"

#include "objects/class_registry.h"
#include "objects/object_kinds.h"
#include "platform/stored_path.h"
#include "player/action_names.h"
#include "player/object_access.h"
#include "project/project_files.h"
#include "services/web_address.h"
#include "storage/page_record.h"

#include <QFileInfo>
#include <QWidget>

namespace {

// The actions whose target is the CommentName of media objects of the page.
bool namesMediaObject(TActionId action)
{
    // Targets of actions not listed here are not looked up among the media objects.
    switch (action) {
    case TActionId::Play:
    case TActionId::Stop:
    case TActionId::Pause:
    case TActionId::Previous:
    case TActionId::Next:
    case TActionId::FirstBack:
    case TActionId::LastStep:
    case TActionId::FullScreen:
        return true;
    default:
        return false;
    }
}

// Serves a single run: it refers to the caller's pages without copying them, so they must outlive
// it, and `run` moves the collected problems out.
class TDiscCheck {
public:
    TDiscCheck(const QString& baseFolder, const std::vector<TCheckedPage>& pages)
        : m_baseFolder(baseFolder)
        , m_pages(pages)
    {
    }

    std::vector<TDiscProblem> run()
    {
        for (const TCheckedPage& page : m_pages) {
            m_page = &page;
            const A_CForm& record = *page.record;
            // The empty object name marks what follows as a problem of the page itself.
            m_where = {record.PageName, {}};
            // Every save writes an object file for each page, so on a saved
            // disc a missing one is a page that shows without its objects.
            const QString objectFile = u'\\' + projectFolderName() + u'\\' + record.TabName;
            // An unsaved page may have no object file yet, so only where the path leads is
            // checked, not whether the file is there.
            if (page.saved)
                checkPath(QStringLiteral("TabName"), objectFile, TDiscPath::File);
            else
                checkStaysOnDisc(QStringLiteral("TabName"), objectFile);
            checkPath(QStringLiteral("CursorFile"), record.CursorFile, TDiscPath::File);
            checkAction(QStringLiteral("StartAction"), record.StartAction, record.Files);
            for (const QWidget* object : page.objects)
                checkObject(*object);
        }
        // These concern the folder as a whole, so they are taken over as they come, without
        // `m_where`, and stand after the problems of the pages.
        for (TDiscProblem& problem : checkJolietNames(m_baseFolder))
            m_problems.push_back(std::move(problem));
        return std::move(m_problems);
    }

private:
    void report(const QString& text)
    {
        m_problems.push_back({m_where.page, m_where.object, text});
    }

    void checkObject(const QWidget& object)
    {
        m_where.object = object.objectName();
        const TClassInfo* info = TClassRegistry::instance().of(object);
        // An object whose class is not registered skips the property check but still gets its
        // click action checked. The cast is there because the tables take a mutable pointer; the
        // checks just read the current values through it.
        if (info)
            checkMarkedPaths(info->table(), info->target(const_cast<QWidget*>(&object)), {});
        if (const TClickSettings* click = clickOf(object))
            checkAction(QStringLiteral("ClickAction"), click->ClickAction, click->Files);
        // Cleared so that a later report about the page does not name this object.
        m_where.object.clear();
    }

    // Every property the tables mark as naming a file or folder of the disc,
    // nested objects included.
    void checkMarkedPaths(const TPropTable& table, void* target, const QString& prefix)
    {
        for (const TProp& prop : table.props()) {
            if (prop.nested && prop.child) {
                // Goes down into the nested object with a longer prefix, so a property `FileName`
                // inside `Picture` is reported as "Picture.FileName".
                checkMarkedPaths(*prop.nested, prop.child(target), prefix + prop.name + u'.');
                continue;
            }
            if (prop.discPath != TDiscPath::None && prop.current)
                checkPath(prefix + prop.name, prop.current(target).text, prop.discPath);
        }
    }

    // The player opens nothing outside the disc: such a path does not work
    // there, whether or not the file exists on the author's machine.
    bool checkStaysOnDisc(const QString& field, const QString& stored)
    {
        // The result lets `checkPath` stop here, so a path that leads outside is reported once and
        // not also as missing.
        if (resolveConfinedStoredPath(m_baseFolder, stored))
            return true;
        report(QStringLiteral("%1 names \"%2\", which leads outside the disc").arg(field, stored));
        return false;
    }

    void checkPath(const QString& field, const QString& stored, TDiscPath kind)
    {
        // An empty path means that nothing is set, which is no problem. This also holds for the
        // target of an action that takes a path.
        if (stored.isEmpty() || !checkStaysOnDisc(field, stored))
            return;
        const QFileInfo found(resolveStoredPath(m_baseFolder, stored));
        // For a folder, a plain file of that name does not count.
        const bool there = kind == TDiscPath::Folder ? found.isDir() : found.exists();
        if (!there)
            report(QStringLiteral("%1 names %2 \"%3\", which is not on the disc")
                       .arg(field,
                            kind == TDiscPath::Folder ? QStringLiteral("the folder")
                                                      : QStringLiteral("the file"),
                            stored));
    }

    void checkAction(const QString& field, const QString& name, const QString& target)
    {
        // The groups are tried in turn and the first that fits decides the check; an action in
        // none of them passes without a look at its target.
        const TActionId action = actionIdOf(name);
        if (takesDiscPath(action)) {
            // The longer field name keeps the message readable: The target of ClickAction "X"
            // names the file "y", which is not on the disc.
            checkPath(QStringLiteral("The target of %1 \"%2\"").arg(field, name), target,
                      TDiscPath::File);
        } else if (action == TActionId::VisitWebsite) {
            if (!webOrMailAddress(target))
                report(QStringLiteral("%1 \"%2\" names \"%3\", which is not a web or e-mail "
                                      "address")
                           .arg(field, name, target));
        } else if (action == TActionId::ShowSubPage) {
            // Unlike an empty path, an empty target is reported here, unless a page has an empty
            // name.
            if (!isPageName(target))
                report(QStringLiteral("%1 \"Show SubPage\" names \"%2\", which is no page")
                           .arg(field, target));
        } else if (namesMediaObject(action)) {
            if (!isMediaObjectOfPage(target))
                report(QStringLiteral("%1 \"%2\" names \"%3\", which is no media object of the "
                                      "page")
                           .arg(field, name, target));
        }
    }

    bool isPageName(const QString& name) const
    {
        // Searches all the pages, the current one included, and ignores letter case.
        for (const TCheckedPage& page : m_pages)
            if (page.record->PageName.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    bool isMediaObjectOfPage(const QString& commentName) const
    {
        // Only the current page counts: a media player of the same name on another page does not
        // make the target valid.
        for (const QWidget* object : m_page->objects) {
            const TObjectKind kind = kindOf(*object);
            // The kind is tested first, so other objects that happen to carry the name do not
            // match.
            if ((kind == kindMediaPlayer || kind == kindSlideShow) &&
                commentNameOf(*object).compare(commentName, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    struct TWhere {
        QString page;
        QString object;
    };

    QString m_baseFolder;
    const std::vector<TCheckedPage>& m_pages;
    // Points into `m_pages` and is null until `run` reaches the first page.
    const TCheckedPage* m_page = nullptr;
    TWhere m_where;
    std::vector<TDiscProblem> m_problems;
};

} // namespace

std::vector<TDiscProblem> checkDisc(const QString& baseFolder,
                                    const std::vector<TCheckedPage>& pages)
{
    return TDiscCheck(baseFolder, pages).run();
}
