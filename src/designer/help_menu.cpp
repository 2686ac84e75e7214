/*
 * Opens the help targets through the shell service; the local guide alone is checked first, so
 * that a missing one is reported with its path.
 */
#include "help_menu.h"

#include "services/message_service.h"
#include "services/shell_service.h"

#include <QDir>
#include <QFileInfo>

void openHelpFile(const QString& designerFolder)
{
    const QString path = QDir(designerFolder).filePath(helpFileName);
    // A folder of that name counts as missing too.
    if (!QFileInfo(path).isFile()) {
        showInformation(
            QStringLiteral("The help file %1 is missing.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    shellService().open(path, {});
}

void openSupportMail()
{
    shellService().open(supportAddress, {});
}

void openHomePage()
{
    shellService().open(homePageAddress, {});
}
