/*
 * Turns a project file into records in the page list and windows on screen, unpacking each page as
 * late as it can. read() does the work that can fail on bad data before it touches the list, then
 * fills the caller's window with the main page and leaves a packed entry for each other page.
 * materialise() turns an entry into a window and keeps the two together in m_windows; release()
 * puts the entry back, and pageFreed() drops it. An entry thus sits either among the list's
 * pending ones or beside its window, not in both.
 */
#include "player_project.h"

#include "auto_run_form.h"
#include "controls/custom_hint_label.h"
#include "controls/picture_control.h"
#include "project/hint_settings.h"
#include "project/page_block_keys.h"
#include "project/project_error.h"
#include "project/project_reader.h"
#include "project/staged_objects.h"
#include "storage/page_kind.h"
#include "storage/page_list.h"

#include <QApplication>
#include <QIcon>

namespace {

void readObjects(const QStringList& objectLines, const QString& version, const QString& baseFolder,
                 const QString& where, TStagedObjects& staged)
{
    TBlockReadSettings settings;
    settings.reader = TBlockReader::Player;
    settings.pictureFolder = baseFolder;
    settings.realEmbeddedControls = true;
    // No Flash runtime exists on this platform: Flash objects show what is missing.
    settings.makeFlash = [] { return nullptr; };
    // Any version other than "7", an empty one included, sends the objects through the upgrade.
    settings.upgrade = version != QLatin1String("7");
    readStagedObjects(objectLines, settings, where, staged);
}

// The back image reaches the window as a picture with its layout flags and size, and the icon as
// the window icon. Either may be absent, and the window then keeps what it had.
void moveStagedTo(TStagedObjects& staged, TAutoRunForm& window)
{
    staged.moveObjectsTo(window);
    if (staged.backImage) {
        const TImage& image = *staged.backImage;
        window.backImage = {image.Picture, image.AutoSize, image.Stretch, image.Center,
                            image.size()};
    }
    if (staged.icon)
        window.setWindowIcon(QIcon(QPixmap::fromImage(staged.icon->image())));
}

// Keeps the block and the objects in stored form, so nothing here can fail on malformed objects.
// Caption and size are copied because materialise() takes them from the entry, while the colours
// come from the record.
std::unique_ptr<mt_AutoList> pendingEntryOf(const TReadPage& page)
{
    auto entry = std::make_unique<mt_AutoList>();
    entry->blockLines = page.blockLines;
    entry->objectData = page.objectData;
    entry->PageName = page.record.PageName;
    entry->TabName = page.record.TabName;
    entry->Width = page.frame.Width;
    entry->Height = page.frame.Height;
    entry->Caption = page.frame.Caption;
    return entry;
}

} // namespace

TPlayerProject::TPlayerProject(TPageList& pages, TAutoRunForm& mainWindow,
                               TCustomHintLabel& hintSettings, const QString& baseFolder)
    : m_pages(pages)
    , m_mainWindow(mainWindow)
    , m_hintSettings(hintSettings)
    , m_baseFolder(baseFolder)
{
    // From here on the list can call pageFreed(). The list is held by reference, so it has to
    // outlive this object.
    m_pages.setWindowOwner(this);
}

TPlayerProject::~TPlayerProject()
{
    // Runs before m_windows is destroyed, so the list no longer calls back while the windows go.
    m_pages.setWindowOwner(nullptr);
}

void TPlayerProject::read(const QString& projectFile)
{
    read(readProjectFileData(projectFile, m_baseFolder));
}

void TPlayerProject::read(TProjectFileRead fileRead)
{
    // Copied now because the next line moves fileRead away, and the error below still needs the
    // name.
    const QString fileName = fileRead.fileName;
    TProjectContent content = finishProjectRead(std::move(fileRead));
    const auto main = std::find_if(content.pages.begin(), content.pages.end(), [](const auto& p) {
        return pageKindOf(p.record.TabName) == TPageKind::Main;
    });
    // Without its main page a project has nothing to show.
    if (main == content.pages.end())
        throw TProjectError(
            QStringLiteral("%1: no page is the main page (TabName MainPage)").arg(fileName));
    const TReadPage* mainPage = &*main;
    TStagedObjects staged;
    // The main page's objects are staged before the first change to the list, the window or the
    // hint settings. Malformed objects therefore throw while all three are still untouched.
    readObjects(
        objectLinesOf(mainPage->objectData, mainPage->objectFileMissing, mainPage->record.TabName),
        mainPage->storedVersion, m_baseFolder,
        QStringLiteral("%1, objects").arg(mainPage->record.TabName), staged);

    if (content.hintSettings) {
        copyHintSettings(*content.hintSettings, m_hintSettings);
        QApplication::setApplicationName(m_hintSettings.Caption());
    }
    for (TReadPage& page : content.pages) {
        // Compared by address, not by TabName: if two pages were of the main kind, the first would
        // get the main window and the second would be packed like the others.
        const bool isMain = &page == mainPage;
        if (!isMain)
            page.record.Version.clear();
        if (isSubPage(page.record.TabName))
            m_pages.subPageNames += page.record.PageName;
        // The window is tied to the record inside the list, not to the page in `content`, which
        // ends with this call.
        A_CForm& record = m_pages.append(page.record);
        if (isMain) {
            record.Window = &m_mainWindow;
            m_mainWindow.applyPage(record, page.frame);
            m_mainWindow.setObjectName(QStringLiteral("AutoRunForm"));
            moveStagedTo(staged, m_mainWindow);
        } else {
            // Remembered by TabName, so that a later build can tell a missing object file from an
            // empty or damaged one.
            if (page.objectFileMissing)
                m_withoutObjectFile += page.record.TabName;
            m_pages.addPending(pendingEntryOf(page));
        }
    }
}

// The steps that can throw on bad objects come before the entry is taken from the list. After a
// failure the page is still pending, its record has no window, and the call can be repeated.
TAutoRunForm* TPlayerProject::materialise(const QString& pageName, const QString& tabName)
{
    A_CForm* record = m_pages.findByNames(pageName, tabName);
    if (!record)
        return nullptr;
    if (record->Window)
        return qobject_cast<TAutoRunForm*>(record->Window.data());
    mt_AutoList* entry = m_pages.findPending(pageName, tabName);
    if (!entry)
        return nullptr;
    // The record of a page other than the main page keeps no version, but
    // whether its objects need the upgrade is the stored block's to say.
    A_CForm stored = newReaderPage();
    // Only the version is wanted from the block. The frame read along with it is dropped, since
    // the entry and the record supply the one used below.
    TPageFrame unused;
    applyPageKeys(keyValuesOf(entry->blockLines), stored, unused, tabName);
    TStagedObjects staged;
    readObjects(objectLinesOf(entry->objectData, m_withoutObjectFile.contains(tabName), tabName),
                stored.Version, m_baseFolder, QStringLiteral("%1, objects").arg(tabName), staged);

    auto window = std::make_unique<TAutoRunForm>();
    window->setObjectName(tabName);
    window->applyPage(*record, {entry->Caption, entry->Width, entry->Height, record->BackColor,
                                record->TransparentColor, record->TransparentColorValue});
    moveStagedTo(staged, *window);
    record->Window = window.get();
    // The entry moves in beside its window, so that release() can hand it back to the list.
    m_windows.push_back({std::move(window), m_pages.takePending(pageName, tabName)});
    return m_windows.back().window.get();
}

void TPlayerProject::release(TAutoRunForm& window)
{
    const auto built = std::find_if(m_windows.begin(), m_windows.end(), [&](const TBuiltWindow& w) {
        return w.window.get() == &window;
    });
    // The main window is not in m_windows, so releasing it does nothing.
    if (built == m_windows.end())
        return;
    // The link is cut at once, although the window is deleted later. Otherwise materialise() would
    // return the window that is about to go.
    if (A_CForm* record = m_pages.findByNames(window.page.PageName, window.page.TabName))
        record->Window = nullptr;
    // The entry has to be moved out before freeBuilt() erases the element that holds it.
    m_pages.addPending(std::move(built->entry));
    freeBuilt(built);
}

void TPlayerProject::pageFreed(A_CForm& page)
{
    // The main window is not found here, so for the main page just the link in the record is
    // cleared.
    const auto built = std::find_if(m_windows.begin(), m_windows.end(), [&](const TBuiltWindow& w) {
        return w.window.get() == page.Window.data();
    });
    if (built != m_windows.end())
        freeBuilt(built);
    // The result is dropped on purpose: a page that was never built loses its packed data here.
    // For a built page the entry went with its window above.
    m_pages.takePending(page.PageName, page.TabName);
    page.Window = nullptr;
}

void TPlayerProject::freeBuilt(std::vector<TBuiltWindow>::iterator built)
{
    // The pointer gives up the window before the erase, which would otherwise delete it on the
    // spot. `built` is invalid afterwards.
    built->window.release()->deleteLater();
    m_windows.erase(built);
}
