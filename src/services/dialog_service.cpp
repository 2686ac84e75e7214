/*
 * Runs dialogs through one replaceable service, looked up anew at each execDialog(), with
 * ModalDialogService as the default.
 */
#include "dialog_service.h"

#include "replaceable_service.h"

#include <QDialog>

namespace {

class ModalDialogService : public TDialogService {
public:
    int exec(QDialog& dialog) override { return dialog.exec(); }
};

} // namespace

TDialogService& dialogService()
{
    return TReplaceableService<TDialogService, ModalDialogService>::current();
}

void setDialogService(TDialogService* service)
{
    TReplaceableService<TDialogService, ModalDialogService>::replace(service);
}

bool execDialog(QDialog& dialog)
{
    // Any other result code, a custom one included, counts as not accepted.
    return dialogService().exec(dialog) == QDialog::Accepted;
}
