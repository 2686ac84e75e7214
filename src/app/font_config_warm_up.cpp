/*
 * Runs FcInit on a thread started at construction and joined at destruction.
 */
#include "font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

TFontConfigWarmUp::TFontConfigWarmUp()
    : m_thread([] { FcInit(); })
{
}

TFontConfigWarmUp::~TFontConfigWarmUp()
{
    m_thread.join();
}
