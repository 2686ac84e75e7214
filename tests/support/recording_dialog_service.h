#pragma once

#include "services/dialog_service.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>

// Records the title of every dialog instead of running it and answers it
// from a script: each answer may fill in the dialog first and returns its
// result. Without a scripted answer a dialog is rejected. Installs itself
// for its lifetime.
class TRecordingDialogService : public TDialogService {
public:
    using Answer = std::function<int(QDialog&)>;

    TRecordingDialogService() { setDialogService(this); }
    ~TRecordingDialogService() override { setDialogService(nullptr); }
    TRecordingDialogService(const TRecordingDialogService&) = delete;
    TRecordingDialogService& operator=(const TRecordingDialogService&) = delete;

    int exec(QDialog& dialog) override
    {
        titles.append(dialog.windowTitle());
        if (answers.empty())
            return QDialog::Rejected;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer(dialog);
    }

    QStringList titles;
    std::deque<Answer> answers;
};
