#pragma once

#include "services/sound_service.h"

#include <QStringList>

// Records the name of every built-in sound asked for, as given, instead of
// playing it. Installs itself for its lifetime.
class TRecordingSoundService : public TSoundService {
public:
    TRecordingSoundService() { setSoundService(this); }
    ~TRecordingSoundService() override { setSoundService(nullptr); }
    TRecordingSoundService(const TRecordingSoundService&) = delete;
    TRecordingSoundService& operator=(const TRecordingSoundService&) = delete;

    void playBuiltIn(const QString& name) override { played.append(name); }

    QStringList played;
};
