/*
 * Splits the commands by what they need. A complete pack or unpack call runs here under a
 * QCoreApplication; everything else, mistyped calls included, goes with argc and argv unchanged to
 * the entry function of a library loaded at run time, whose result becomes the exit code.
 */
#include "cli_commands.h"
#include "container_commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// Packing and unpacking touch no component: this program links QtCore and
// zlib alone for them. The other commands live in a library beside it,
// loaded only when one of them runs.
int runComponentCommand(int argc, char** argv)
{
    std::error_code failed;
    // The link leads to the program file itself, so the library is found whatever the working
    // directory or the name used to start it: /opt/q/quillmere-cli gives
    // /opt/q/quillmere-cli-commands.so.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    const std::string library = (self.parent_path() / "quillmere-cli-commands.so").string();
    // RTLD_NOW makes an unresolved symbol fail here, with a message, and not in the middle of a
    // command.
    void* handle = failed ? nullptr : dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "quillmere-cli: cannot load %s: %s\n", library.c_str(),
                     failed ? failed.message().c_str() : dlerror());
        return 2;
    }
    using TEntry = int (*)(int, char**);
    const auto entry = reinterpret_cast<TEntry>(dlsym(handle, QUILLMERE_CLI_COMMANDS_ENTRY));
    if (!entry) {
        std::fprintf(stderr, "quillmere-cli: %s has no entry\n", library.c_str());
        return 2;
    }
    return entry(argc, argv);
}

bool isContainerCommand(int argc, char** argv)
{
    // The count is tested first, so argv[1] exists when it is compared. "pack IN OUT" makes four
    // with the program name.
    return argc == 4 && (std::strcmp(argv[1], "pack") == 0 || std::strcmp(argv[1], "unpack") == 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (!isContainerCommand(argc, argv))
        return runComponentCommand(argc, argv);
    const QCoreApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments[1] == QLatin1String("pack"))
        return packFile(arguments[2], arguments[3], errors);
    return unpackFile(arguments[2], arguments[3], errors);
}
