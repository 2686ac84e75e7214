// Opening generated projects of N and 2N pages of 100 objects each in the
// designer, against the player reading and materialising the same projects:
// the ratios show whether opening grows faster than the project, and what
// the designer's pages cost beyond the player's reading.
#include "designer/main_form.h"
#include "generated_project.h"
#include "player/player_project.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int ObjectsPerPage = 100;
constexpr int Runs = 5;

// The user-interface thread's processor time rather than the wall clock:
// on a shared machine other programs' work would otherwise decide the ratios.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

template <typename Work> double secondsFor(Work&& work)
{
    const double start = threadSeconds();
    work();
    return threadSeconds() - start;
}

// The median of several runs, so that one slow run does not decide.
template <typename Work> double medianSeconds(Work&& work)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run)
        times.push_back(secondsFor(work));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Both are timed until the program is idle again: the reading, and the
// events it leaves for the event loop.
double designerOpen(TMainForm& designer, const QString& baseFolder)
{
    return medianSeconds([&] {
        if (!designer.readProject(baseFolder))
            std::abort();
        QCoreApplication::processEvents();
    });
}

double playerRead(const QString& baseFolder)
{
    return medianSeconds([&] {
        TPageList pages;
        TAutoRunForm window;
        TCustomHintLabel hintSettings;
        TPlayerProject project(pages, window, hintSettings, baseFolder);
        project.read(baseFolder + QStringLiteral("/AutoRunSrc/AutoRunSrc.bin"));
        for (int i = 0; i < pages.count(); ++i)
            project.materialise(pages.at(i).PageName, pages.at(i).TabName);
        QCoreApplication::processEvents();
    });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 20;

    QTemporaryDir designerFolder;
    QFile executable(designerFolder.filePath(QStringLiteral("Quillmere")));
    executable.open(QIODevice::WriteOnly);
    executable.close();
    TDesignerStart start;
    start.executablePath = executable.fileName();
    start.showSplash = false;
    // A start project, so that the start does not wait in the new-project wizard.
    TGeneratedProject(1, ObjectsPerPage).writeTo(designerFolder.filePath(QStringLiteral("CDROM")));
    TMainForm designer(start);
    designer.show();

    QTemporaryDir single;
    QTemporaryDir doubled;
    TGeneratedProject(n, ObjectsPerPage).writeTo(single.path());
    TGeneratedProject(2 * n, ObjectsPerPage).writeTo(doubled.path());
    const double designerSingle = designerOpen(designer, single.path());
    const double designerDoubled = designerOpen(designer, doubled.path());
    const double playerSingle = playerRead(single.path());
    const double playerDoubled = playerRead(doubled.path());

    std::printf("processor time of the user-interface thread, median of %d runs\n", Runs);
    std::printf("%4d pages x %d objects: designer open %.3f s, player read %.3f s\n", n,
                ObjectsPerPage, designerSingle, playerSingle);
    std::printf("%4d pages x %d objects: designer open %.3f s, player read %.3f s\n", 2 * n,
                ObjectsPerPage, designerDoubled, playerDoubled);
    std::printf("ratio t(2N)/t(N): designer %.2f (goal <= 2.1), player %.2f\n",
                designerDoubled / designerSingle, playerDoubled / playerSingle);
    std::printf("ratio designer/player: N %.2f, 2N %.2f (goal <= 1.5)\n",
                designerSingle / playerSingle, designerDoubled / playerDoubled);
    return 0;
}
