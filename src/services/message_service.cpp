#include "message_service.h"

#include "platform/platform_limits.h"
#include "replaceable_service.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class DialogMessageService : public TMessageService {
public:
    TMessageAnswer show(const QString& text, const QString& caption, TMessageIcon icon,
                        TMessageButtons buttons) override
    {
        // Captions come from projects too: one that long would end the
        // connection to the window system.
        QMessageBox box(boxIcon(icon), windowTitleText(caption), text, standardButtons(buttons),
                        QApplication::activeWindow());
        switch (box.exec()) {
        case QMessageBox::Yes:
            return TMessageAnswer::Yes;
        case QMessageBox::No:
            return TMessageAnswer::No;
        case QMessageBox::Cancel:
            return TMessageAnswer::Cancel;
        default:
            return TMessageAnswer::Ok;
        }
    }

private:
    static QMessageBox::Icon boxIcon(TMessageIcon icon)
    {
        switch (icon) {
        case TMessageIcon::Warning:
            return QMessageBox::Warning;
        case TMessageIcon::Error:
            return QMessageBox::Critical;
        case TMessageIcon::Question:
            return QMessageBox::Question;
        // Information has no case of its own and lands here.
        default:
            return QMessageBox::Information;
        }
    }

    static QMessageBox::StandardButtons standardButtons(TMessageButtons buttons)
    {
        switch (buttons) {
        case TMessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case TMessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case TMessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        default:
            return QMessageBox::Ok;
        }
    }
};

} // namespace

TMessageService& messageService()
{
    return TReplaceableService<TMessageService, DialogMessageService>::current();
}

void setMessageService(TMessageService* service)
{
    TReplaceableService<TMessageService, DialogMessageService>::replace(service);
}

void showInformation(const QString& text)
{
    messageService().show(text, QStringLiteral("Information"), TMessageIcon::Information,
                          TMessageButtons::Ok);
}

void showError(const QString& text)
{
    messageService().show(text, QStringLiteral("ERROR"), TMessageIcon::Error, TMessageButtons::Ok);
}

void showWarning(const QString& text)
{
    messageService().show(text, QStringLiteral("Warning"), TMessageIcon::Warning,
                          TMessageButtons::Ok);
}
