#pragma once

#include <QString>

enum class TMessageIcon { Information, Warning, Error, Question };
enum class TMessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TMessageAnswer { Ok, Yes, No, Cancel };

// Modal message boxes and questions. Everything the program tells or asks
// a person goes through here, so tests can read the texts and script the
// answers instead of waiting on a window.
class TMessageService {
public:
    virtual ~TMessageService() = default;
    virtual TMessageAnswer show(const QString& text, const QString& caption, TMessageIcon icon,
                                TMessageButtons buttons) = 0;
};

// The service in use: real message boxes unless another one was set.
TMessageService& messageService();

// Replaces the service (tests); null restores the real one.
void setMessageService(TMessageService* service);

// The usual notice: caption "Information", information icon, "OK".
void showInformation(const QString& text);
// A name or value the author must change: caption "ERROR", error icon, "OK".
void showError(const QString& text);
// That something the author asked for did not happen (a save that failed
// or was refused): caption "Warning", warning icon, "OK".
void showWarning(const QString& text);
