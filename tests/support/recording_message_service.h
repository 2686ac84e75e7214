#pragma once

#include "services/message_service.h"

#include <deque>
#include <vector>

// Records every message instead of showing it and answers from a script
// (Ok, or the first answer the buttons allow, when the script is empty).
// Installs itself for its lifetime.
class TRecordingMessageService : public TMessageService {
public:
    struct Shown {
        QString text;
        QString caption;
        TMessageIcon icon;
        TMessageButtons buttons;
    };

    TRecordingMessageService() { setMessageService(this); }
    ~TRecordingMessageService() override { setMessageService(nullptr); }
    TRecordingMessageService(const TRecordingMessageService&) = delete;
    TRecordingMessageService& operator=(const TRecordingMessageService&) = delete;

    TMessageAnswer show(const QString& text, const QString& caption, TMessageIcon icon,
                        TMessageButtons buttons) override
    {
        shown.push_back({text, caption, icon, buttons});
        if (!answers.empty()) {
            const TMessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == TMessageButtons::Ok ? TMessageAnswer::Ok : TMessageAnswer::Yes;
    }

    std::vector<Shown> shown;
    std::deque<TMessageAnswer> answers;
};
