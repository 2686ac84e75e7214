/*
 * Turns a choice in a file or folder dialog into the path text a project stores. Both entry points
 * give an empty optional when the author cancels, so a caller has something to store just when a
 * value comes back. A picked file goes through storedFile, which takes a path inside the base
 * folder as it is and otherwise asks, copies and converts the path of the copy; a folder gets no
 * such offer.
 */
#include "stored_file_pick.h"

#include "design_editors/copy_file_form.h"
#include "file_copy.h"
#include "platform/stored_path.h"
#include "services/dialog_service.h"
#include "services/message_service.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// A file from outside the base folder is stored only as a copy inside it.
std::optional<QString> storedFile(const QString& base, const QString& picked, QWidget* parent)
{
    // An empty result here means the file lies outside the base folder, which leads to the copy
    // question.
    if (const std::optional<QString> inside = storedPathIn(base, picked))
        return inside;
    if (messageService().show(QStringLiteral("File not In CdRom Directory, copy it?"),
                              QStringLiteral("Information"), TMessageIcon::Information,
                              TMessageButtons::OkCancel) != TMessageAnswer::Ok)
        return std::nullopt;
    const TFolderChoice folder = selectFolder(base, TSelectFolderMode::CopyFile, parent);
    if (!folder.accepted)
        return std::nullopt;
    // The copy keeps its file name: D:/art/a.bmp copied to C:/proj/img becomes C:/proj/img/a.bmp.
    const QString target = folder.folder + u'/' + QFileInfo(picked).fileName();
    if (!copyPickedFile(picked, target))
        return std::nullopt;
    // Built from the copy's path, so the stored text does not point at the outside original.
    return storedPathIn(base, target);
}

} // namespace

std::optional<QString> pickStoredFile(const QString& baseFolder,
                                      const std::vector<TFileFilter>& filters,
                                      const QString& current, QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!filters.empty())
        dialog.setNameFilters(qtNameFilters(filters));
    dialog.setDirectory(baseFolder);
    if (!current.isEmpty())
        dialog.selectFile(resolveStoredPath(baseFolder, current));
    if (!execDialog(dialog) || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return storedFile(baseFolder, dialog.selectedFiles().front(), parent);
}

std::optional<QString> pickStoredFolder(const QString& baseFolder, QWidget* parent)
{
    const TFolderChoice folder = selectFolder(baseFolder, TSelectFolderMode::SelectFolder, parent);
    if (!folder.accepted)
        return std::nullopt;
    return storedPathIn(baseFolder, folder.folder);
}
