// A whole project as the designer opens it from its base folder: the project
// file, every page's design window with its objects, tabs and name lists.
// Any project is either read or refused with TProjectError, and a refused
// one leaves no page or tab behind. The input is laid out as
// layOutProjectFolder says.
#include "design_core/designer_document.h"
#include "design_surface/design_pages.h"
#include "designer/project_opening.h"
#include "fuzz_project_layout.h"
#include "fuzz_support.h"
#include "project/project_error.h"

#include <QScrollArea>
#include <QTabWidget>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    layOutProjectFolder(fuzzInput(data, size));
    {
        QTabWidget tabs;
        QScrollArea designArea;
        TDesignPages designPages(tabs, designArea);
        QStringList withoutObjectFile;
        try {
            const auto document =
                readDesignerProject(fuzzScratchFolder(), designPages, withoutObjectFile);
        } catch (const TProjectError&) {
            if (tabs.count() != 0)
                fuzzFailure("a refused project left tabs behind");
        }
    }
    finishFuzzInput();
    return 0;
}
