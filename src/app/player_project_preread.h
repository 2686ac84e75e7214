#pragma once

#include "project/project_reader.h"

#include <QString>

#include <future>

// The player's project file as the start finds it beside the executable.
struct TPlayerProjectFile {
    QString path;
    bool exists = false;
    TProjectFileRead data; // read when it exists
};

// Reads the project beside the executable on a thread of its own, started
// before the application is made: building the application keeps the GUI
// thread waiting on the window system and the session bus, and the read is
// file work and parsing that needs neither. A stopped save is finished or
// read in place first, as the project is read. The objects' class tables are
// built there too.
class TPlayerProjectPreread {
public:
    explicit TPlayerProjectPreread(const QString& executablePath);
    // Waits for the read when it was never taken.
    ~TPlayerProjectPreread();
    TPlayerProjectPreread(const TPlayerProjectPreread&) = delete;
    TPlayerProjectPreread& operator=(const TPlayerProjectPreread&) = delete;

    // Waits for the read: a plain join at start-up, before any window.
    // Once only.
    TPlayerProjectFile take();

private:
    std::future<TPlayerProjectFile> m_read;
};
