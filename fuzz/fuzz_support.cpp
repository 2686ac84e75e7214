/*
 * Gives the fuzz targets their start, input, scratch folder and clean-up between inputs. A broken
 * promise and a fatal Qt message both end in abort, so that libFuzzer sees either as a crash.
 */
#include "fuzz_support.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "qFatal: %s\n", qPrintable(message));
    std::abort();
}

} // namespace

void startFuzzApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    // Lives for the whole process: libFuzzer ends it with exit().
    new QApplication(*argc, *argv);
}

QByteArray fuzzInput(const uint8_t* data, size_t size)
{
    // This constructor copies the bytes, so a target may change its array without touching
    // libFuzzer's buffer.
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString fuzzScratchFolder()
{
    // Being static, the folder is shared by all inputs of the process, so files from one input
    // remain until a target clears them.
    static const QTemporaryDir folder(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/quill-fuzz-XXXXXX"));
    if (!folder.isValid())
        fuzzFailure("no scratch folder");
    return folder.path();
}

void finishFuzzInput()
{
    // A null receiver means the pending deletions of all objects; no event loop runs here to carry
    // them out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void fuzzFailure(const char* what)
{
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}
