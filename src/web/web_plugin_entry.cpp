#include "qt_page_fetcher.h"

// The one symbol the web plugin exports (see services/web_plugin_fetcher.h).
extern "C" __attribute__((visibility("default"))) TPageFetcher* quillmereWebFetcher()
{
    return new TQtPageFetcher;
}
