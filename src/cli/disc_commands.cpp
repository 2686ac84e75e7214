/*
 * Checks a base folder's disc and builds its image. checkCommand loads the project's pages and
 * prints what checkDisc finds; isoCommand needs the project only for a title and hands the work to
 * buildDiscImage. That function's progress callback both shows the percentage and, through the
 * flag the signal handler sets, tells the build whether to go on.
 */
#include "disc_commands.h"

#include "discbuild/disc_image.h"
#include "discbuild/disc_pages.h"
#include "project/project_error.h"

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
    // Tested first because the catch below accepts an unreadable project: a missing folder would
    // otherwise go on to the build under its own name.
    if (!QFileInfo(folder).isDir()) {
        errors << folder << ": there is no such folder" << Qt::endl;
        return 1;
    }
    // A folder without a readable project still makes an image, named
    // after the folder.
    QString title;
    try {
        title = TDiscPages(folder).title();
    } catch (const TProjectError&) {
        title = QFileInfo(folder).fileName();
    }
    // No percentage equals -1, so the first callback prints even at 0%. If it is still -1
    // afterwards, no progress line was begun and none needs ending.
    int shownPercent = -1;
    std::signal(SIGINT, stopOnInterrupt);
    std::signal(SIGTERM, stopOnInterrupt);
    const QString error = buildDiscImage(
        folder, imagePath, volumeLabelOf(title), [&](qint64 written, qint64 total) {
            // Whole percents, rounded down: 350 of 700 bytes give 50. A total of 0 counts as done,
            // which also avoids dividing by it. The line is redrawn only when the number changes.
            const int percent = total > 0 ? int(written * 100 / total) : 100;
            if (percent != shownPercent) {
                shownPercent = percent;
                errors << "\r" << percent << "% of " << total / (1024 * 1024) << " MB"
                       << Qt::flush;
            }
            return interrupted == 0;
        });
    if (shownPercent >= 0)
        errors << '\n';
    if (!error.isEmpty()) {
        errors << error << Qt::endl;
        return 1;
    }
    return 0;
}
