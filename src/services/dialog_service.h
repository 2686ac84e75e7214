#pragma once

class QDialog;

// Runs the program's own modal dialogs. Every dialog that waits for a
// person goes through here, so tests can fill in and answer a dialog
// instead of waiting on a window.
class TDialogService {
public:
    virtual ~TDialogService() = default;
    // Runs the dialog modally; returns its result (QDialog::Accepted or
    // QDialog::Rejected).
    virtual int exec(QDialog& dialog) = 0;
};

// The service in use: real modal dialogs unless another one was set.
TDialogService& dialogService();

// Replaces the service (tests); null restores the real one.
void setDialogService(TDialogService* service);

// Runs the dialog through the service in use; true when it was accepted.
bool execDialog(QDialog& dialog);
