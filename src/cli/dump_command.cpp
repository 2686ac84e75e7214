/*
 * Loads a project through the player's own TPlayerProject and prints it as text, without showing
 * the windows it makes. The hint settings come first, then the pages in list order, each as its
 * keys, its back image and its objects. dumpProperties() serves hint settings and objects alike,
 * and a project error ends the listing with exit code 1.
 */
#include "dump_command.h"

#include "value_display.h"

#include "controls/custom_hint_label.h"
#include "objects/class_registry.h"
#include "objects/component_text.h"
#include "platform/stored_path.h"
#include "player/auto_run_form.h"
#include "player/player_project.h"
#include "project/page_block_keys.h"
#include "project/project_commit.h"
#include "project/project_error.h"
#include "storage/page_list.h"

#include <QFileInfo>

namespace {

void dumpProperties(QWidget& component, const QString& indent, QTextStream& out)
{
    // A widget whose class is not in the registry has no property table to go through, so it gets
    // one line with its Qt class name.
    const TClassInfo* info = TClassRegistry::instance().of(component);
    if (!info) {
        out << indent << "(" << component.metaObject()->className() << ", not stored)\n";
        return;
    }
    for (const TDfmProperty& property : writtenProperties(*info, component))
        out << indent << property.path << ": " << displayedValue(property.value) << '\n';
}

void dumpPage(const A_CForm& page, TAutoRunForm& window, QTextStream& out)
{
    // The title and size come from the live window, the colours from the page's own settings.
    const TPageFrame frame{window.windowTitle(), window.width(),        window.height(),
                           page.BackColor,       page.TransparentColor, page.TransparentColorValue};
    out << "page " << page.TabName << '\n';
    for (const QString& line : pageBlockKeyLines(page, frame))
        if (!line.startsWith(QLatin1String(" QuillmereVer")))
            out << "  " << line.trimmed() << '\n';
    if (!window.backImage.Picture.isEmpty())
        out << "  back image: " << window.backImage.Picture.className() << ", "
            << window.backImage.Picture.fileBytes().size() << " bytes\n";
    // Only direct children count as objects; widgets that an object has inside itself are not
    // listed.
    for (QWidget* object : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const TClassInfo* info = TClassRegistry::instance().of(*object);
        out << "  object " << object->objectName() << ": "
            << (info ? info->className : QString::fromLatin1(object->metaObject()->className()))
            << '\n';
        dumpProperties(*object, QStringLiteral("    "), out);
    }
}

} // namespace

int dumpCommand(const QString& baseFolder, QTextStream& out, QTextStream& errors)
{
    const QString folder = QFileInfo(baseFolder).absoluteFilePath();
    // Must come before the path is resolved and tested, or a project that a stopped save left
    // under another name could be reported as missing. The player's start first tries
    // recoverInterruptedSave(); a dump leaves that out and only reads in place.
    readStoppedSaveInPlace(folder);
    const QString projectFile =
        resolveStoredPath(folder, QStringLiteral("\\AutoRunSrc\\AutoRunSrc.bin"));
    if (!QFileInfo::exists(projectFile)) {
        errors << projectFile << ": there is no project file" << Qt::endl;
        return 1;
    }
    TPageList pages;
    TAutoRunForm mainWindow;
    TCustomHintLabel hintSettings;
    // Declared after the three objects it is given, so it is destroyed before them.
    TPlayerProject project(pages, mainWindow, hintSettings, folder);
    try {
        project.read(projectFile);
        out << "hint settings\n";
        dumpProperties(hintSettings, QStringLiteral("  "), out);
        for (int i = 0; i < pages.count(); ++i) {
            A_CForm& page = pages.at(i);
            // The window may be null, and such a page is skipped. Otherwise the keys are printed
            // from the window's own page, not from the list entry.
            TAutoRunForm* window = project.materialise(page.PageName, page.TabName);
            if (window)
                dumpPage(window->page, *window, out);
        }
    } catch (const TProjectError& error) {
        // Pages printed before the error stay in the output; flushing first puts them ahead of the
        // message when both streams go to one terminal.
        out.flush();
        errors << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}
