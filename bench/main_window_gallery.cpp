// Writes a picture of the designer's main window on a shipped example, and of
// its two tool bars, into a folder, for a person to look at and for the user
// guide. The pictures are taken at the screen's scale (QT_SCALE_FACTOR=2 for
// twice the size).
//
//   main-window-gallery FOLDER DESIGNER_FOLDER [EXAMPLE]
#include "design_core/designer_settings.h"
#include "design_surface/object_palette.h"
#include "designer/command_tool_bar.h"
#include "designer/main_form.h"
#include "project/project_error.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// A designer folder of its own, so that the designer's settings open the
// example and the shipped folder stays as it is: the templates and the
// example are links to the shipped ones.
bool prepareDesignerFolder(const QDir& shipped, const QString& example, const QDir& folder)
{
    for (const QString& name : {QStringLiteral("Option"), example})
        if (!QFile::link(shipped.absoluteFilePath(name), folder.filePath(name)))
            return false;
    TDesignerSettings settings;
    settings.Show = false;
    settings.DefaultPath = folder.filePath(example);
    try {
        writeDesignerSettings(folder.filePath(designerSettingsFileName), settings);
    } catch (const TProjectError&) {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: main-window-gallery FOLDER DESIGNER_FOLDER [EXAMPLE]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir shipped(QString::fromLocal8Bit(argv[2]));
    const QString example = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("Example1");
    QTemporaryDir designer;
    if (!out.mkpath(QStringLiteral(".")) || !designer.isValid() ||
        !prepareDesignerFolder(shipped, example, QDir(designer.path()))) {
        std::fprintf(stderr, "main-window-gallery: cannot prepare the folders\n");
        return 1;
    }

    TDesignerStart start;
    start.executablePath = QDir(designer.path()).filePath(QStringLiteral("Quillmere"));
    start.showSplash = false;
    TMainForm form(start);
    form.show();
    form.resize(1100, 760);
    int failures = 0;
    const auto save = [&](QWidget& widget, const char* name) {
        if (!widget.grab().save(out.filePath(QLatin1String(name) + u".png")))
            ++failures;
    };
    // The first show finishes on the event loop (the start timer included).
    QTimer::singleShot(400, &form, [&] {
        save(form, "main_window");
        save(form.commandToolBar(), "command_tool_bar");
        save(form.palette(), "object_palette");
        application.quit();
    });
    QApplication::exec();
    return failures == 0 ? 0 : 1;
}
