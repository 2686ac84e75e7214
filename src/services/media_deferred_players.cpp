#include "media_deferred_players.h"

#include "media_backend.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

void TMediaWaitingList::remove(TDeferredMedia* media)
{
    std::erase(m_waiting, media);
}

void TMediaWaitingList::handTo(TMediaBackend& chosen)
{
    // A stand-in's answers may delete other stand-ins, which leave the list.
    while (!m_waiting.empty()) {
        // The entry leaves the list before takeOver() runs, and the front is read afresh each
        // round, so no iterator has to survive a change to the list.
        TDeferredMedia* media = m_waiting.front();
        m_waiting.erase(m_waiting.begin());
        media->takeOver(chosen);
    }
}

namespace {

// What the real objects refuse at once, without asking the media system.
bool openable(const QString& filePath)
{
    // A folder, a missing file and an empty name all fail here.
    const QFileInfo file(filePath);
    return file.isFile() && file.isReadable();
}

class OnWaitingList : public TDeferredMedia {
public:
    explicit OnWaitingList(TSharedWaitingList waiting)
        : m_waiting(std::move(waiting))
    {
        m_waiting->add(this);
    }
    ~OnWaitingList() override { m_waiting->remove(this); }
    // A copy would not pass through add() and so would never be taken over.
    OnWaitingList(const OnWaitingList&) = delete;
    OnWaitingList& operator=(const OnWaitingList&) = delete;

private:
    // Shared, so that the list still exists when the destructor leaves it, even if the backend
    // that made it is gone.
    TSharedWaitingList m_waiting;
};

enum class Transport { Stopped, Playing, Paused };

// Keeps the name set last apart from the file that is open, since setFileName() on an open device
// matters only for the next open().
class DeferredDevice : public TMediaDevice, public OnWaitingList {
public:
    using OnWaitingList::OnWaitingList;

    void setFileName(const QString& filePath) override
    {
        m_fileName = filePath;
        if (m_real)
            m_real->setFileName(filePath);
    }
    bool open() override
    {
        if (m_real)
            return m_real->open();
        // The answer comes from the file check alone; whether the real device can open the file
        // shows only in takeOver().
        m_openFile = openable(m_fileName) ? m_fileName : QString();
        m_transport = Transport::Stopped;
        return !m_openFile.isEmpty();
    }
    void play() override
    {
        if (m_real)
            m_real->play();
        else
            m_transport = Transport::Playing;
    }
    void pause() override
    {
        // A toggle: a second pause() resumes, while a stopped device stays stopped.
        if (m_real)
            m_real->pause();
        else if (m_transport != Transport::Stopped)
            m_transport = m_transport == Transport::Playing ? Transport::Paused : Transport::Playing;
    }
    void stop() override
    {
        if (m_real)
            m_real->stop();
        else
            m_transport = Transport::Stopped;
    }
    void close() override
    {
        // The transport may keep its old value, because an empty m_openFile already means closed
        // and open() resets it.
        if (m_real)
            m_real->close();
        else
            m_openFile.clear();
    }
    bool isPlaying() const override
    {
        // play() on a closed device sets the transport too, so the open file has to be checked as
        // well.
        return m_real ? m_real->isPlaying()
                      : !m_openFile.isEmpty() && m_transport == Transport::Playing;
    }

    void takeOver(TMediaBackend& chosen) override
    {
        // With file A opened, played and paused, and then the name B set, the real device gets A,
        // open(), play() and pause(), and last the name B.
        m_real = chosen.createDevice();
        if (!m_openFile.isEmpty()) {
            m_real->setFileName(m_openFile);
            if (m_real->open() && m_transport != Transport::Stopped) {
                m_real->play();
                // A device can only be paused while it plays, so play() has to come first.
                if (m_transport == Transport::Paused)
                    m_real->pause();
            }
        }
        // Comes after the replay, which needed the name of the open file; the next open() then
        // uses the name set last.
        m_real->setFileName(m_fileName);
    }

private:
    std::unique_ptr<TMediaDevice> m_real;
    QString m_fileName;
    QString m_openFile; // empty: closed
    Transport m_transport = Transport::Stopped;
};

class DeferredPanelPlayer : public TMediaPanelPlayer, public OnWaitingList {
public:
    using OnWaitingList::OnWaitingList;

    void setFrameReceiver(std::function<void(const QImage&)> receiver) override
    {
        if (m_real)
            m_real->setFrameReceiver(std::move(receiver));
        else
            m_frameReceiver = std::move(receiver);
    }
    bool open(const QString& filePath, OpenResult whenKnown) override
    {
        if (m_real)
            return m_real->open(filePath, std::move(whenKnown));
        // Drops the previous file with its position and its unanswered callback, also when the new
        // file is then refused.
        close();
        if (!openable(filePath))
            return false;
        m_openFile = filePath;
        // Kept until takeOver(), when the real player can give the answer.
        m_whenKnown = std::move(whenKnown);
        m_state = State::Stopped;
        return true;
    }
    void close() override
    {
        if (m_real)
            return m_real->close();
        m_openFile.clear();
        m_whenKnown = {};
        m_state = State::Closed;
        m_position = 0;
    }
    bool isOpen() const override { return m_real ? m_real->isOpen() : m_state != State::Closed; }

    void play() override
    {
        if (m_real)
            m_real->play();
        else if (m_state != State::Closed)
            m_state = State::Playing;
    }
    void pauseOrResume() override
    {
        // Unlike pause(), this also resumes; a stopped or closed player stays as it is.
        if (m_real)
            m_real->pauseOrResume();
        else if (m_state == State::Playing || m_state == State::Paused)
            m_state = m_state == State::Playing ? State::Paused : State::Playing;
    }
    void pause() override
    {
        if (m_real)
            m_real->pause();
        else if (m_state == State::Playing)
            m_state = State::Paused;
    }
    void stop() override
    {
        if (m_real)
            m_real->stop();
        else if (m_state != State::Closed)
            m_state = State::Stopped;
    }

    State state() const override { return m_real ? m_real->state() : m_state; }
    // The length is not known before a real player has opened the file, so it is 0 until then.
    qint64 length() const override { return m_real ? m_real->length() : 0; }
    qint64 position() const override { return m_real ? m_real->position() : m_position; }
    void setPosition(qint64 position) override
    {
        if (m_real)
            m_real->setPosition(position);
        else if (m_state != State::Closed)
            m_position = position;
    }

    void takeOver(TMediaBackend& chosen) override
    {
        m_real = chosen.createPanelPlayer();
        // Set before open() and play(), so that no early frame is lost.
        if (m_frameReceiver)
            m_real->setFrameReceiver(std::move(m_frameReceiver));
        if (m_state == State::Closed)
            return;
        // open() gets a copy, so that the callback can still be called here if the real player
        // refuses the file.
        OpenResult whenKnown = std::move(m_whenKnown);
        if (!m_real->open(m_openFile, whenKnown)) {
            // The file was taken as open: its answer is owed. This runs from
            // the event loop, as answers do.
            whenKnown(false);
            return;
        }
        // The position is set before play(), so that playback starts there and not at the
        // beginning.
        if (m_position > 0)
            m_real->setPosition(m_position);
        // Both the playing and the paused state need play(); the paused one is then halted below.
        if (m_state != State::Stopped)
            m_real->play();
        if (m_state == State::Paused)
            m_real->pause();
    }

private:
    std::unique_ptr<TMediaPanelPlayer> m_real;
    std::function<void(const QImage&)> m_frameReceiver;
    QString m_openFile;
    OpenResult m_whenKnown;
    State m_state = State::Closed;
    qint64 m_position = 0;
};

class DeferredClipPlayer : public TClipPlayer, public OnWaitingList {
public:
    using OnWaitingList::OnWaitingList;

    void setFrameReceiver(std::function<void(const QImage&)> receiver) override
    {
        if (m_real)
            m_real->setFrameReceiver(std::move(receiver));
        else
            m_frameReceiver = std::move(receiver);
    }
    void setFailureReceiver(std::function<void()> receiver) override
    {
        if (m_real)
            m_real->setFailureReceiver(std::move(receiver));
        else
            m_failureReceiver = std::move(receiver);
    }
    // Only the last request is kept, a newer one replacing it. The file is not checked here; a
    // failure reaches the receiver once the real player tries it.
    void play(const QString& filePath, int repetitions, TClipRange range) override
    {
        if (m_real)
            m_real->play(filePath, repetitions, range);
        else
            m_playing = Playing{filePath, repetitions, range};
    }
    void stop() override
    {
        if (m_real)
            m_real->stop();
        else
            m_playing.reset();
    }
    // A kept request counts as playing, although no frame is shown yet.
    bool isPlaying() const override { return m_real ? m_real->isPlaying() : m_playing.has_value(); }

    void takeOver(TMediaBackend& chosen) override
    {
        m_real = chosen.createClipPlayer();
        // Both receivers are passed on before play(), which may report a failure before it
        // returns.
        if (m_frameReceiver)
            m_real->setFrameReceiver(std::move(m_frameReceiver));
        if (m_failureReceiver)
            m_real->setFailureReceiver(std::move(m_failureReceiver));
        if (m_playing)
            m_real->play(m_playing->filePath, m_playing->repetitions, m_playing->range);
    }

private:
    struct Playing {
        QString filePath;
        int repetitions;
        TClipRange range;
    };

    std::unique_ptr<TClipPlayer> m_real;
    std::function<void(const QImage&)> m_frameReceiver;
    std::function<void()> m_failureReceiver;
    std::optional<Playing> m_playing;
};

} // namespace

// The new object puts itself on the list, while the caller owns it; destroying it early also
// cancels its handover.
std::unique_ptr<TMediaDevice> makeDeferredDevice(const TSharedWaitingList& waiting)
{
    return std::make_unique<DeferredDevice>(waiting);
}

std::unique_ptr<TMediaPanelPlayer> makeDeferredPanelPlayer(const TSharedWaitingList& waiting)
{
    return std::make_unique<DeferredPanelPlayer>(waiting);
}

std::unique_ptr<TClipPlayer> makeDeferredClipPlayer(const TSharedWaitingList& waiting)
{
    return std::make_unique<DeferredClipPlayer>(waiting);
}
