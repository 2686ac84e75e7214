#pragma once

#include <QString>

// The nineteen built-in sounds "SOUND1" to "SOUND19" that the executable
// carries. Playing is asynchronous and a new sound replaces one that still
// plays, so only one built-in sound is heard at a time.
class TSoundService {
public:
    virtual ~TSoundService() = default;

    // Starts the built-in sound of that name, ignoring letter case; a name
    // without a sound plays nothing.
    virtual void playBuiltIn(const QString& name) = 0;
};

// The service in use: the real one unless another one was set.
TSoundService& soundService();

// Replaces the service (tests); null restores the real one.
void setSoundService(TSoundService* service);
