#pragma once

#include <thread>

// Loads the system's font configuration on a thread of its own while the
// window system connection and the project are being set up, so that the
// first text laid out does not wait for it (parsing the configuration takes
// longer than everything else the first page needs). Font configuration
// loading is safe to race: whoever finishes second drops its copy.
class TFontConfigWarmUp {
public:
    TFontConfigWarmUp();
    // Waits for the thread: the library must not be torn down under it.
    ~TFontConfigWarmUp();
    TFontConfigWarmUp(const TFontConfigWarmUp&) = delete;
    TFontConfigWarmUp& operator=(const TFontConfigWarmUp&) = delete;

private:
    std::thread m_thread;
};
