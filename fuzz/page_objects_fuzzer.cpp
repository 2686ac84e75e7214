// The object file of a page, as its unpacked text: read as the player reads
// it and as the designer reads a page of an older version. Any text is
// either read or refused with TProjectError.
#include "fuzz_support.h"
#include "project/project_error.h"
#include "project/project_lines.h"
#include "project/staged_objects.h"

namespace {

void readObjects(const QStringList& lines, const TBlockReadSettings& settings)
{
    TStagedObjects staged;
    try {
        readStagedObjects(lines, settings, QStringLiteral("fuzz page"), staged);
    } catch (const TProjectError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = decodeProjectLines(fuzzInput(data, size));

    TBlockReadSettings player;
    player.reader = TBlockReader::Player;
    player.pictureFolder = fuzzScratchFolder();
    player.realEmbeddedControls = true;
    player.makeFlash = [] { return nullptr; };
    readObjects(lines, player);

    TBlockReadSettings designer;
    designer.reader = TBlockReader::Designer;
    designer.pictureFolder = fuzzScratchFolder();
    designer.upgrade = true;
    readObjects(lines, designer);

    finishFuzzInput();
    return 0;
}
