#pragma once

#include <QString>

// Opening and printing as the desktop does it. Nothing given here ever
// reaches a shell as a command string: programs start with an argument list.
class TShellService {
public:
    virtual ~TShellService() = default;

    // An executable file is started with `parameters` split into arguments
    // (quotes group words); any other file, a folder, a web address or a
    // "mailto:" address goes to the desktop's opener. `target` is a local
    // path with '/' separators or an address as it stands. False when
    // nothing could be started; callers do not report it.
    virtual bool open(const QString& target, const QString& parameters) = 0;

    // Hands a local file to the system's print command.
    virtual bool print(const QString& filePath) = 0;

    // Moves a file or a folder with everything in it to the desktop's
    // wastebasket, without asking. False when it stayed where it was.
    virtual bool recycle(const QString& path) = 0;
};

// The service in use: the desktop's unless another one was set.
TShellService& shellService();

// Replaces the service (tests); null restores the real one.
void setShellService(TShellService* service);
