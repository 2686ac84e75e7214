// What carrying the prepared player runtime costs a save: the first save of
// a base folder (or one after the runtime changed) copies all of it, a later
// save only compares the manifest. Each save ends with a sync, and the
// first save is timed against copying the prepared runtime folder with
// `cp -a` followed by `sync`, taken in turns. Wall-clock time, since the
// work is copying files and waiting for the disc.
//
//   disc-save-bench [BUILD_BIN_DIR]
#include "bench_timing.h"
#include "design_disc/disc_files.h"
#include "design_disc/player_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>

namespace {

constexpr int Rounds = 5;

double secondsToWrite(const QString& baseFolder, const QString& executable)
{
    QStringList failures;
    const double seconds = wallSecondsFor([&] {
        failures = writePlayerFiles(baseFolder, executable);
        ::sync();
    });
    for (const QString& failure : failures)
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    return seconds;
}

double secondsToCopy(const QString& folder, const QString& into)
{
    return wallSecondsFor([&] {
        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), folder, into}) != 0)
            std::abort();
        ::sync();
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString bin = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QCoreApplication::applicationDirPath();
    const QString executable = QDir(bin).filePath(QStringLiteral("Quillmere"));
    const QString prepared = discPlayerFolder(executable);
    if (prepared.isEmpty()) {
        std::fprintf(stderr, "no prepared player runtime beside %s\n", qPrintable(executable));
        return 1;
    }
    qint64 bytes = 0;
    for (const TPlayerFile& file : playerFilesToCarry(executable))
        bytes += QFileInfo(file.source).size();

    const TTurns first = inTurns(
        Rounds,
        [&] {
            QTemporaryDir base;
            return secondsToWrite(base.path(), executable);
        },
        [&] {
            QTemporaryDir copy;
            return secondsToCopy(prepared, copy.filePath(QStringLiteral("runtime")));
        });
    QTemporaryDir base;
    secondsToWrite(base.path(), executable);
    const double unchanged = secondsToWrite(base.path(), executable);
    // As after a new build: the disc's manifest no longer matches.
    QFile::remove(QDir(base.path()).filePath(playerManifestTarget()));
    const double changed = secondsToWrite(base.path(), executable);

    std::printf("runtime carried: %lld files, %.1f MB; each save and copy ends with sync\n",
                static_cast<long long>(playerFilesToCarry(executable).size()),
                double(bytes) / (1024 * 1024));
    std::printf("first save:               %.3f s; cp -a + sync %.3f s; ratio %.2f (median of %d "
                "turns)\n",
                first.ours, first.baseline, first.ratio(), Rounds);
    std::printf("save, runtime unchanged:  %.3f s\n", unchanged);
    std::printf("save, all of it changed:  %.3f s\n", changed);
    return 0;
}
