/*
 * Sets up Qt's file dialog for opening or saving, runs it and returns the first selected path.
 */
#include "content_file_dialog.h"

#include "services/dialog_service.h"

QString pickContentFile(QWidget* parent, QFileDialog::AcceptMode mode, const QStringList& filters,
                        const QString& startFolder)
{
    QFileDialog dialog(parent, mode == QFileDialog::AcceptOpen ? QStringLiteral("Open")
                                                               : QStringLiteral("Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Opening demands a file that exists; saving keeps the default mode, which also accepts a new
    // name.
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(QFileDialog::ExistingFile);
    if (!startFolder.isEmpty())
        dialog.setDirectory(startFolder);
    dialog.setNameFilters(filters);
    if (!execDialog(dialog) || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}
