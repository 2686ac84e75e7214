// The project file and its pages' object files as the readers take them in,
// below any window: the container, the page blocks and their keys, the hint
// settings, the object file of each page kept packed. Cheap enough per input
// to reach deep into the key checks. Any project is either read or refused
// with TProjectError. The input is laid out as layOutProjectFolder says.
#include "fuzz_project_layout.h"
#include "fuzz_support.h"
#include "project/project_error.h"
#include "project/project_files.h"
#include "project/project_reader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString projectFile = layOutProjectFolder(fuzzInput(data, size));
    try {
        const TProjectContent content = readProjectFile(projectFile, fuzzScratchFolder());
        // The object files as far as their lines, which the page readers
        // then turn into objects.
        for (const TReadPage& page : content.pages) {
            if (!page.objectData.isEmpty())
                unpackWholeLines(page.objectData, page.record.TabName);
        }
    } catch (const TProjectError&) {
    }
    finishFuzzInput();
    return 0;
}
