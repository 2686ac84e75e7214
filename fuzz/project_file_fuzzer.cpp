// A whole project as the player reads it from its base folder: the project
// file, then every page's window with its objects. Any project is either
// read or refused with TProjectError. The input is laid out as
// layOutProjectFolder says.
#include "controls/custom_hint_label.h"
#include "fuzz_project_layout.h"
#include "fuzz_support.h"
#include "player/auto_run_form.h"
#include "player/player_project.h"
#include "project/project_error.h"
#include "storage/page_list.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString projectFile = layOutProjectFolder(fuzzInput(data, size));
    {
        TPageList pages;
        TAutoRunForm mainWindow;
        TCustomHintLabel hintSettings;
        TPlayerProject project(pages, mainWindow, hintSettings, fuzzScratchFolder());
        try {
            project.read(projectFile);
            for (int i = 0; i < pages.count(); ++i)
                project.materialise(pages.at(i).PageName, pages.at(i).TabName);
        } catch (const TProjectError&) {
        }
    }
    finishFuzzInput();
    return 0;
}
