// Opening generated projects in the designer against the plainest way to
// get the same files on the screen: unpacking every file of the project
// folder and making one plain label per object on one plain window per
// page, the first of them shown as the designer shows its first page, run
// in turns in the same process. Projects of N and 2N pages of
// 100 objects (goal: designer within 4 times the baseline, t(2N)/t(N)
// near 2), and one page of 2500 and of 5000 objects (goal: the page of
// 5000 within 1.5 times what 50 pages of 100 cost).
//
//   designer-open-bench [N]   (default 20)
#include "bench_designer.h"
#include "bench_timing.h"
#include "project/project_files.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int ObjectsPerPage = 100;
constexpr int Rounds = 5;

// Both are timed until the program is idle again: the reading, and the
// events it leaves for the event loop.
double designerOpen(TMainForm& designer, const QString& baseFolder)
{
    return secondsFor([&] {
        if (!designer.readProject(baseFolder))
            std::abort();
        QCoreApplication::processEvents();
    });
}

using TPlainWindows = std::vector<std::unique_ptr<QWidget>>;

// Every file of the project folder unpacked, and per page a window of
// plain labels, one for each object of the page. Like the designer, which
// closes the project it had, it first frees the windows it made before.
double plainOpen(const QString& baseFolder, int pages, int objectsPerPage, TPlainWindows& windows)
{
    return secondsFor([&] {
        windows.clear();
        const QDir folder(QDir(baseFolder).filePath(projectFolderName()));
        qsizetype lines = 0;
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                std::abort();
            lines += unpackLines(file.readAll()).size();
        }
        if (lines == 0)
            std::abort();
        for (int p = 0; p < pages; ++p) {
            windows.push_back(std::make_unique<QWidget>());
            for (int o = 0; o < objectsPerPage; ++o) {
                auto* label = new QLabel(QStringLiteral("Item %1 of page %2").arg(o).arg(p),
                                         windows.back().get());
                label->setGeometry(8 * (o % 10), 30 * (o / 10), 105, 33);
            }
        }
        // The designer shows the page it opens on.
        windows.front()->resize(640, 480);
        windows.front()->show();
        QCoreApplication::processEvents();
    });
}

TTurns openInTurns(TMainForm& designer, int pages, int objectsPerPage)
{
    QTemporaryDir folder;
    TGeneratedProject(pages, objectsPerPage).writeTo(folder.path());
    TPlainWindows windows;
    return inTurns(
        Rounds, [&] { return designerOpen(designer, folder.path()); },
        [&] { return plainOpen(folder.path(), pages, objectsPerPage, windows); });
}

void print(int pages, int objects, const TTurns& turns)
{
    std::printf("%4d pages x %4d objects: designer %.3f s, plain %.3f s, ratio %.2f (goal <= 4)\n",
                pages, objects, turns.ours, turns.baseline, turns.ratio());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 20;
    TBenchDesigner designer;

    std::printf("processor time of the user-interface thread, median of %d turns\n", Rounds);
    const TTurns single = openInTurns(designer.form(), n, ObjectsPerPage);
    const TTurns doubled = openInTurns(designer.form(), 2 * n, ObjectsPerPage);
    print(n, ObjectsPerPage, single);
    print(2 * n, ObjectsPerPage, doubled);
    std::printf("ratio t(2N)/t(N): designer %.2f, plain %.2f (goal <= 2.1)\n",
                doubled.ours / single.ours, doubled.baseline / single.baseline);

    const TTurns fifty = openInTurns(designer.form(), 50, ObjectsPerPage);
    const TTurns half = openInTurns(designer.form(), 1, 2500);
    const TTurns large = openInTurns(designer.form(), 1, 5000);
    print(50, ObjectsPerPage, fifty);
    print(1, 2500, half);
    print(1, 5000, large);
    std::printf("one page of 5000 against 50 pages of 100: designer %.2f (goal <= 1.5), plain %.2f\n",
                large.ours / fifty.ours, large.baseline / fifty.baseline);
    std::printf("one page, t(5000)/t(2500): designer %.2f, plain %.2f\n", large.ours / half.ours,
                large.baseline / half.baseline);
    return 0;
}
