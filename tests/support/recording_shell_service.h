#pragma once

#include "services/shell_service.h"

#include <vector>

// Records every "open", "openAddress", "print" and "recycle" instead of
// doing it and reports `succeeds` (success unless a test says otherwise).
// Installs itself for its lifetime.
class TRecordingShellService : public TShellService {
public:
    struct Call {
        QString verb; // "open", "openAddress", "print" or "recycle"
        QString target;
        QString parameters; // empty for "print" and "recycle"

        bool operator==(const Call&) const = default;
    };

    TRecordingShellService() { setShellService(this); }
    ~TRecordingShellService() override { setShellService(nullptr); }
    TRecordingShellService(const TRecordingShellService&) = delete;
    TRecordingShellService& operator=(const TRecordingShellService&) = delete;

    bool open(const QString& target, const QString& parameters) override
    {
        calls.push_back({QStringLiteral("open"), target, parameters});
        return succeeds;
    }

    bool openAddress(const QUrl& address) override
    {
        calls.push_back({QStringLiteral("openAddress"), address.toString(), QString()});
        return succeeds;
    }

    bool print(const QString& filePath) override
    {
        calls.push_back({QStringLiteral("print"), filePath, QString()});
        return succeeds;
    }

    bool recycle(const QString& path) override
    {
        calls.push_back({QStringLiteral("recycle"), path, QString()});
        return true;
    }

    std::vector<Call> calls;
    bool succeeds = true;
};
