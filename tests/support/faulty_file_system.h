#pragma once

#include "platform/save_file_system.h"

// What a process killed in the middle of a step leaves: nothing after it runs.
struct PowerCut {};

// The local file system with one step made to fail: just that step, every
// step from it on (a medium pulled out), or the process dying there. Without
// `canExchange` and `canLink` it has neither step, as FAT has not.
class FaultyFileSystem final : public TSaveFileSystem {
public:
    enum class Fault { Once, FromThenOn, PowerCut };

    FaultyFileSystem(int failingStep, Fault fault, bool canExchange, bool canLink = true)
        : m_failingStep(failingStep)
        , m_fault(fault)
        , m_canExchange(canExchange)
        , m_canLink(canLink)
    {
    }

    int steps() const { return m_steps; }

    bool exists(const QString& path) override { return m_local.exists(path); }
    bool makeFolder(const QString& path) override
    {
        return step() && m_local.makeFolder(path);
    }
    bool writeFile(const QString& path, const QByteArray& bytes) override
    {
        return step() && m_local.writeFile(path, bytes);
    }
    bool copyFile(const QString& from, const QString& to) override
    {
        return step() && m_local.copyFile(from, to);
    }
    bool linkFile(const QString& from, const QString& to) override
    {
        return step() && m_canLink && m_local.linkFile(from, to);
    }
    bool syncFolder(const QString& path) override { return step() && m_local.syncFolder(path); }
    bool rename(const QString& from, const QString& to) override
    {
        return step() && m_local.rename(from, to);
    }
    bool replaceFile(const QString& from, const QString& to) override
    {
        return step() && m_local.replaceFile(from, to);
    }
    TExchange exchange(const QString& first, const QString& second) override
    {
        if (!step())
            return TExchange::Failed;
        return m_canExchange ? m_local.exchange(first, second) : TExchange::Unsupported;
    }
    bool removeTree(const QString& path) override { return step() && m_local.removeTree(path); }
    QString errorString() const override { return QStringLiteral("injected failure"); }

private:
    bool step()
    {
        ++m_steps;
        if (m_steps == m_failingStep && m_fault == Fault::PowerCut)
            throw PowerCut{};
        if (m_steps == m_failingStep)
            return false;
        return !(m_fault == Fault::FromThenOn && m_failingStep > 0 && m_steps > m_failingStep);
    }

    TSaveFileSystem& m_local = localFileSystem();
    int m_steps = 0;
    int m_failingStep;
    Fault m_fault;
    bool m_canExchange;
    bool m_canLink;
};
