// What carrying the prepared player runtime costs a save: the first save of
// a base folder (or one after the runtime changed) copies all of it, a later
// save only compares the manifest. Wall-clock time, since the work is
// copying files.
//
//   disc-save-bench [BUILD_BIN_DIR]
#include "designer/disc_files.h"
#include "designer/player_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double secondsToWrite(const QString& baseFolder, const QString& executable)
{
    QElapsedTimer timer;
    timer.start();
    const QStringList failures = writePlayerFiles(baseFolder, executable);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    for (const QString& failure : failures)
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    return seconds;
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

    QTemporaryDir base;
    const double first = secondsToWrite(base.path(), executable);
    const double unchanged = secondsToWrite(base.path(), executable);
    // As after a new build: the disc's manifest no longer matches.
    QFile::remove(QDir(base.path()).filePath(playerManifestTarget()));
    const double changed = secondsToWrite(base.path(), executable);

    std::printf("runtime carried: %lld files, %.1f MB\n",
                static_cast<long long>(playerFilesToCarry(executable).size()),
                double(bytes) / (1024 * 1024));
    std::printf("first save:               %.3f s\n", first);
    std::printf("save, runtime unchanged:  %.3f s\n", unchanged);
    std::printf("save, all of it changed: %.3f s\n", changed);
    return 0;
}
