// Writing and reading generated projects of N and 2N pages of 100 objects
// each; the ratio of the times shows whether any step grows faster than
// the project.
#include "generated_project.h"
#include "player/player_project.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

constexpr int ObjectsPerPage = 100;

struct Timing {
    double write;
    double read;
};

// Wall time of a single call; the steady clock is not disturbed when the system time is set.
template <typename Work> double secondsFor(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Timing measure(int pageCount)
{
    // Built before either clock starts, so generating the labels is not part of the timings.
    TGeneratedProject generated(pageCount, ObjectsPerPage);
    QTemporaryDir folder;
    const double write = secondsFor([&] { generated.writeTo(folder.path()); });
    // Reads what the write step has just put into the folder, so it must come second. The list,
    // window and project are local to the lambda, so destroying them counts as reading time too.
    const double read = secondsFor([&] {
        TPageList readPages;
        TAutoRunForm window;
        TCustomHintLabel readSettings;
        TPlayerProject project(readPages, window, readSettings, folder.path());
        project.read(folder.filePath("AutoRunSrc/AutoRunSrc.bin"));
        for (int i = 0; i < readPages.count(); ++i)
            project.materialise(readPages.at(i).PageName, readPages.at(i).TabName);
    });
    return {write, read};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The default compares 50 with 100 pages, that is 5000 with 10000 labels.
    const int n = argc > 1 ? std::atoi(argv[1]) : 50;
    const Timing single = measure(n);
    const Timing doubled = measure(2 * n);
    std::printf("%4d pages x %d objects: write %.3f s, read %.3f s\n", n, ObjectsPerPage,
                single.write, single.read);
    std::printf("%4d pages x %d objects: write %.3f s, read %.3f s\n", 2 * n, ObjectsPerPage,
                doubled.write, doubled.read);
    // Time proportional to the size gives about 2, quadratic time about 4: 0.5 s and 1.0 s print
    // as 2.00.
    std::printf("ratio t(2N)/t(N): write %.2f, read %.2f\n", doubled.write / single.write,
                doubled.read / single.read);
    return 0;
}
