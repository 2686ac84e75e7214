#pragma once

#include "services/clip_player.h"
#include "services/media_backend.h"
#include "services/media_device.h"
#include "services/media_panel_player.h"

#include <QFileInfo>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// A media backend as slow as it likes: its media panel devices accept every
// file that is there and hold back whether they can play it until the test
// answers. Devices, clips and sounds come from the backend installed before,
// which comes back when this one goes.
class THeldMediaBackend : public TMediaBackend {
public:
    THeldMediaBackend()
        : m_before(mediaBackend())
    {
        installMediaBackend(this);
    }
    ~THeldMediaBackend() override { installMediaBackend(&m_before); }
    THeldMediaBackend(const THeldMediaBackend&) = delete;
    THeldMediaBackend& operator=(const THeldMediaBackend&) = delete;

    // Opens still waiting for their answer, of devices that are still there.
    int owedAnswers() const
    {
        int owed = 0;
        for (const auto& answer : *m_owed)
            owed += answer.expired() ? 0 : 1;
        return owed;
    }

    // Answers the open that has waited longest; false when none waits.
    bool answerNext(bool playable)
    {
        while (!m_owed->empty()) {
            const std::shared_ptr<Answer> answer = m_owed->front().lock();
            m_owed->erase(m_owed->begin());
            if (answer) {
                (*answer)(playable);
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<TMediaDevice> createDevice() override { return m_before.createDevice(); }
    std::unique_ptr<TMediaPanelPlayer> createPanelPlayer() override
    {
        return std::make_unique<Panel>(m_owed);
    }
    std::unique_ptr<TClipPlayer> createClipPlayer() override
    {
        return m_before.createClipPlayer();
    }
    void playSoundEffect(const QString& path) override { m_before.playSoundEffect(path); }

private:
    using Answer = std::function<void(bool)>;
    using OwedAnswers = std::vector<std::weak_ptr<Answer>>;

    // Plays nothing, but keeps the states a real device goes through.
    class Panel : public TMediaPanelPlayer {
    public:
        explicit Panel(std::shared_ptr<OwedAnswers> owed)
            : m_owed(std::move(owed))
        {
        }

        void setFrameReceiver(std::function<void(const QImage&)>) override {}

        bool open(const QString& filePath, OpenResult whenKnown) override
        {
            close();
            if (!QFileInfo(filePath).isFile())
                return false;
            m_state = State::Stopped;
            // Closing or deleting the device drops the answer with it.
            m_answer = std::make_shared<Answer>(
                [this, whenKnown = std::move(whenKnown)](bool playable) {
                    if (!playable)
                        m_state = State::Closed;
                    whenKnown(playable);
                });
            m_owed->push_back(m_answer);
            return true;
        }
        void close() override
        {
            m_answer.reset();
            m_state = State::Closed;
        }
        bool isOpen() const override { return m_state != State::Closed; }

        void play() override { moveFrom({State::Stopped, State::Paused}, State::Playing); }
        void pauseOrResume() override
        {
            if (!moveFrom({State::Playing}, State::Paused))
                moveFrom({State::Paused}, State::Playing);
        }
        void pause() override { moveFrom({State::Playing}, State::Paused); }
        void stop() override { moveFrom({State::Playing, State::Paused}, State::Stopped); }

        State state() const override { return m_state; }
        qint64 length() const override { return 0; }
        qint64 position() const override { return 0; }
        void setPosition(qint64) override {}

    private:
        bool moveFrom(std::initializer_list<State> from, State to)
        {
            for (const State state : from) {
                if (m_state == state) {
                    m_state = to;
                    return true;
                }
            }
            return false;
        }

        std::shared_ptr<OwedAnswers> m_owed;
        std::shared_ptr<Answer> m_answer;
        State m_state = State::Closed;
    };

    TMediaBackend& m_before;
    std::shared_ptr<OwedAnswers> m_owed = std::make_shared<OwedAnswers>();
};
