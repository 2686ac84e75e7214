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
            [state = state_] { return std::make_unique<Device>(state, ++state->created); });
    }
    ~TRecordingMediaDevices() { setMediaDeviceFactory({}); }
    TRecordingMediaDevices(const TRecordingMediaDevices&) = delete;
    TRecordingMediaDevices& operator=(const TRecordingMediaDevices&) = delete;

    const QStringList& log() const { return state_->log; }
    int created() const { return state_->created; }

private:
    // Shared with the devices, which may outlive this recorder.
    struct State {
        QStringList log;
        int created = 0;
    };

    class Device : public TMediaDevice {
    public:
        Device(std::shared_ptr<State> state, int number)
            : state_(std::move(state))
            , number_(number)
        {
        }

        void setFileName(const QString& filePath) override { fileName_ = filePath; }

        bool open() override
        {
            record(QStringLiteral("open ") + fileName_);
            open_ = QFileInfo(fileName_).isFile();
            playing_ = paused_ = false;
            return open_;
        }

        void play() override
        {
            record(QStringLiteral("play"));
            playing_ = open_;
            paused_ = false;
        }

        void pause() override
        {
            record(QStringLiteral("pause"));
            if (playing_ || paused_) {
                paused_ = !paused_;
                playing_ = !paused_;
            }
        }

        void stop() override
        {
            record(QStringLiteral("stop"));
            playing_ = paused_ = false;
        }

        void close() override
        {
            record(QStringLiteral("close"));
            open_ = playing_ = paused_ = false;
        }

        bool isPlaying() const override { return playing_; }

    private:
        void record(const QString& operation)
        {
            state_->log.append(QString::number(number_) + QLatin1Char(' ') + operation);
        }

        std::shared_ptr<State> state_;
        int number_;
        QString fileName_;
        bool open_ = false;
        bool playing_ = false;
        bool paused_ = false;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
