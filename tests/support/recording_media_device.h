#pragma once

#include "services/media_device.h"

#include <QFileInfo>
#include <QStringList>

#include <memory>

// Makes recording media devices for its lifetime. Each device gets a number
// in the order of creation and writes every operation to one shared log,
// e.g. "1 open /path/x.wav", "1 play", "2 pause", "1 stop", "1 close". A device
// opens only files that exist and plays only when open, like a real one, but
// a sound never ends by itself.
class TRecordingMediaDevices {
public:
    TRecordingMediaDevices()
    {
        setMediaDeviceFactory(
            [state = m_state] { return std::make_unique<Device>(state, ++state->created); });
    }
    ~TRecordingMediaDevices() { setMediaDeviceFactory({}); }
    TRecordingMediaDevices(const TRecordingMediaDevices&) = delete;
    TRecordingMediaDevices& operator=(const TRecordingMediaDevices&) = delete;

    const QStringList& log() const { return m_state->log; }
    int created() const { return m_state->created; }

private:
    // Shared with the devices, which may outlive this recorder.
    struct State {
        QStringList log;
        int created = 0;
    };

    class Device : public TMediaDevice {
    public:
        Device(std::shared_ptr<State> state, int number)
            : m_state(std::move(state))
            , m_number(number)
        {
        }

        void setFileName(const QString& filePath) override { m_fileName = filePath; }

        bool open() override
        {
            record(QStringLiteral("open ") + m_fileName);
            m_open = QFileInfo(m_fileName).isFile();
            m_playing = m_paused = false;
            return m_open;
        }

        void play() override
        {
            record(QStringLiteral("play"));
            m_playing = m_open;
            m_paused = false;
        }

        void pause() override
        {
            record(QStringLiteral("pause"));
            if (m_playing || m_paused) {
                m_paused = !m_paused;
                m_playing = !m_paused;
            }
        }

        void stop() override
        {
            record(QStringLiteral("stop"));
            m_playing = m_paused = false;
        }

        void close() override
        {
            record(QStringLiteral("close"));
            m_open = m_playing = m_paused = false;
        }

        bool isPlaying() const override { return m_playing; }

    private:
        void record(const QString& operation)
        {
            m_state->log.append(QString::number(m_number) + QLatin1Char(' ') + operation);
        }

        std::shared_ptr<State> m_state;
        int m_number;
        QString m_fileName;
        bool m_open = false;
        bool m_playing = false;
        bool m_paused = false;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
