#pragma once

#include <QString>
#include <QUrl>

// Opening and printing as the desktop does it. Nothing given here ever
// reaches a shell as a command string: programs start with an argument list.
class TShellService {
public:
    virtual ~TShellService() = default;

    // A program (an ELF binary or a script that names its interpreter, with
    // the exec bit) is started with `parameters` split into arguments
    // (quotes group words); any other file, even one with the exec bit as
    // FAT sticks give every file, a folder, and a web or mail address (see
    // webOrMailAddress()) go to the desktop's opener. `target` is a local
    // path with '/' separators or an address as it stands. False when
    // nothing could be started.
    virtual bool open(const QString& target, const QString& parameters) = 0;

    // Hands a web or mail address to the desktop's opener, without looking
    // for a local file of that name. False for a local address or when
    // nothing could be started.
    virtual bool openAddress(const QUrl& address) = 0;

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
