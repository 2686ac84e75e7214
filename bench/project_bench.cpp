// Saving and reading generated projects of N and 2N pages of 100 objects.
// A save is timed against writing the same bytes into as many files, each
// synced to the disc, and the folder synced (goal: within 3 times), taken
// in turns; t(2N)/t(N) shows whether any step grows faster than the
// project. Reading is the player's, with every page made; freeing what it
// made is timed on its own, after the events the reading left have been
// processed, as they would be in the running program.
//
//   project-bench [N]   (default 50)
#include "bench_timing.h"
#include "generated_project.h"
#include "player/player_project.h"
#include "project/project_files.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int ObjectsPerPage = 100;
constexpr int Rounds = 5;

using TFileBytes = std::map<QString, QByteArray>;

TFileBytes projectFolderBytes(const QString& baseFolder)
{
    TFileBytes files;
    const QDir folder(QDir(baseFolder).filePath(projectFolderName()));
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        files[name] = file.readAll();
    }
    return files;
}

bool syncPath(const QString& path, int flags)
{
    const int handle = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

// The plainest durable write of the same bytes: each file written and
// synced, then the folder synced.
double plainWrite(const QString& folder, const TFileBytes& files)
{
    return wallSecondsFor([&] {
        for (const auto& [name, bytes] : files) {
            const QString path = QDir(folder).filePath(name);
            const int handle = ::open(QFile::encodeName(path).constData(),
                                      O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (handle < 0 || ::write(handle, bytes.constData(), size_t(bytes.size())) !=
                                  ssize_t(bytes.size()) ||
                ::fsync(handle) != 0 || ::close(handle) != 0)
                std::abort();
        }
        if (!syncPath(folder, O_RDONLY | O_DIRECTORY))
            std::abort();
    });
}

struct TMeasured {
    TTurns save;
    double read = 0;
    double teardown = 0;
};

TMeasured measure(int pageCount)
{
    TGeneratedProject generated(pageCount, ObjectsPerPage);
    QTemporaryDir base;
    QTemporaryDir plain;
    generated.writeTo(base.path());
    const TFileBytes files = projectFolderBytes(base.path());
    TMeasured measured;
    measured.save = inTurns(
        Rounds, [&] { return wallSecondsFor([&] { generated.writeTo(base.path()); }); },
        [&] { return plainWrite(plain.path(), files); });
    if (projectFolderBytes(base.path()) != files)
        std::abort(); // a save of the same project writes the same bytes

    std::vector<double> reads;
    std::vector<double> teardowns;
    for (int round = 0; round < Rounds; ++round) {
        auto pages = std::make_unique<TPageList>();
        auto window = std::make_unique<TAutoRunForm>();
        auto hintSettings = std::make_unique<TCustomHintLabel>();
        std::unique_ptr<TPlayerProject> project;
        reads.push_back(secondsFor([&] {
            project = std::make_unique<TPlayerProject>(*pages, *window, *hintSettings, base.path());
            project->read(base.filePath(QStringLiteral("AutoRunSrc/AutoRunSrc.bin")));
            for (int i = 0; i < pages->count(); ++i)
                project->materialise(pages->at(i).PageName, pages->at(i).TabName);
        }));
        QCoreApplication::processEvents();
        teardowns.push_back(secondsFor([&] {
            project.reset();
            window.reset();
            pages.reset();
            hintSettings.reset();
        }));
    }
    measured.read = median(reads);
    measured.teardown = median(teardowns);
    return measured;
}

void print(int pages, const TMeasured& measured)
{
    std::printf("%4d pages x %d objects: save %.3f s, plain synced write %.3f s, ratio %.2f "
                "(goal <= 3); read %.3f s, teardown %.3f s\n",
                pages, ObjectsPerPage, measured.save.ours, measured.save.baseline,
                measured.save.ratio(), measured.read, measured.teardown);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 50;
    std::printf("saves by the wall clock (they wait for the disc), reading and teardown by the\n"
                "processor time of the user-interface thread; medians of %d runs\n",
                Rounds);
    const TMeasured single = measure(n);
    const TMeasured doubled = measure(2 * n);
    print(n, single);
    print(2 * n, doubled);
    std::printf("ratio t(2N)/t(N): save %.2f, plain %.2f, read %.2f, teardown %.2f\n",
                doubled.save.ours / single.save.ours,
                doubled.save.baseline / single.save.baseline, doubled.read / single.read,
                doubled.teardown / single.teardown);
    return 0;
}
