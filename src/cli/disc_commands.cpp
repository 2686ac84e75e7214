#include "disc_commands.h"

#include "discbuild/disc_image.h"
#include "discbuild/disc_pages.h"
#include "platform/folder_swap.h"
#include "platform/save_file_system.h"
#include "project/project_commit.h"
#include "project/project_error.h"
#include "project/project_files.h"

#include <QFileInfo>

#include <csignal>

namespace {

// The type that standard C++ lets a signal handler write. It is not set back to 0, so an interrupt
// holds for the rest of the process.
volatile std::sig_atomic_t interrupted = 0;

// Ctrl+C stops an image build the way Cancel does, so that its unfinished
// file goes too.
void stopOnInterrupt(int)
{
    interrupted = 1;
}

// The object is looked at only when a page is named; a problem without a page is shown as one of
// the whole disc.
QString placeOf(const TDiscProblem& problem)
{
    if (problem.page.isEmpty())
        return QStringLiteral("disc");
    if (problem.object.isEmpty())
        return QStringLiteral("page %1").arg(problem.page);
    return QStringLiteral("page %1, object %2").arg(problem.page, problem.object);
}

// A folder that saves replace whole, as the player finds it, also when a
// stopped save left it under another name; what that save left beside it
// stays off the disc. A folder named in another letter case goes as it is.
void standInFor(const TSwappedFolder& folder, const QString& name,
                std::vector<TImageStandIn>& standIns)
{
    const QString side = completedSide(folder, localFileSystem());
    if (QFileInfo(side).isDir())
        standIns.push_back(
            {name, side, {folder.current, folder.writing, folder.ready, folder.retired}});
}

// The project and the player runtime, the two folders a save swaps in.
std::vector<TImageStandIn> swappedFolderStandIns(const QString& baseFolder)
{
    std::vector<TImageStandIn> standIns;
    standInFor(projectFolderOf(baseFolder), projectFolderName(), standIns);
    const QString runtime = discRuntimeFolderName();
    standInFor(TSwappedFolder(baseFolder, runtime), runtime, standIns);
    return standIns;
}

} // namespace

int checkCommand(const QString& baseFolder, QTextStream& out, QTextStream& errors)
{
    const QString folder = QFileInfo(baseFolder).absoluteFilePath();
    try {
        const TDiscPages pages(folder);
        const std::vector<TDiscProblem> problems = checkDisc(folder, pages.pages());
        for (const TDiscProblem& problem : problems)
            out << placeOf(problem) << ": " << problem.text << '\n';
        out.flush();
        if (!problems.empty())
            errors << problems.size() << (problems.size() == 1 ? " problem" : " problems")
                   << " found" << Qt::endl;
        return problems.empty() ? 0 : 1;
    } catch (const TProjectError& error) {
        errors << error.message() << Qt::endl;
        return 1;
    }
}

int isoCommand(const QString& baseFolder, const QString& imagePath, QTextStream& errors)
{
    const QString folder = QFileInfo(baseFolder).absoluteFilePath();
    if (!QFileInfo(folder).isDir()) {
        errors << folder << ": there is no such folder" << Qt::endl;
        return 1;
    }
    // An image without a project would show nothing on any desktop.
    QString title;
    try {
        title = TDiscPages(folder).title();
    } catch (const TProjectError& error) {
        errors << error.message() << Qt::endl << "No disc image was written" << Qt::endl;
        return 1;
    }
    int shownPercent = -1;
    std::signal(SIGINT, stopOnInterrupt);
    std::signal(SIGTERM, stopOnInterrupt);
    const QString error = buildDiscImage(
        folder, imagePath, volumeLabelOf(title), [&](qint64 written, qint64 total) {
            const int percent = total > 0 ? int(written * 100 / total) : 100;
            if (percent != shownPercent) {
                shownPercent = percent;
                errors << "\r" << percent << "% of " << total / (1024 * 1024) << " MB"
                       << Qt::flush;
            }
            return interrupted == 0;
        },
        swappedFolderStandIns(folder));
    if (shownPercent >= 0)
        errors << '\n';
    if (!error.isEmpty()) {
        errors << error << Qt::endl;
        return 1;
    }
    return 0;
}
