// Writes a picture of each of the designer's dialogs, filled from a project's
// settings, into a folder, for a person to look at. The page template
// dialogs show the templates of the designer folder, when one is given.
//
//   dialog-gallery FOLDER [DESIGNER_FOLDER]
#include "design_editors/project_options_form.h"
#include "design_editors/start_action.h"
#include "design_templates/new_project_form.h"
#include "design_templates/page_group_form.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

// Each dialog is built on the stack, filled and passed to one shared save step, and the event loop
// is never entered. The exit code is 2 for a wrong argument count, 1 when at least one picture
// could not be written and 0 otherwise.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: dialog-gallery FOLDER [DESIGNER_FOLDER]\n");
        return 2;
    }
    // QDir only holds the path and creates nothing, so the folder has to exist already; if it
    // doesn't, every save below fails and is counted.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    // A failed write is only counted, so the remaining dialogs still get their pictures.
    const auto save = [&](QWidget& dialog, const char* name) {
        dialog.show();
        if (!dialog.grab().save(folder.filePath(QLatin1String(name) + u".png")))
            ++failures;
        dialog.hide();
    };

    TCustomHintLabel settings;
    settings.setCaption(QStringLiteral("Our Product"));
    settings.HintFont = defaultHintFont();
    TProjectOptionsForm options;
    options.load(settings);
    save(options, "project_options");
    // The same form is loaded a second time, so this picture also depends on load replacing what
    // the first call put in.
    settings.setEnabled(false);
    options.load(settings);
    save(options, "project_options_without_custom_hint");

    TStartAction actions;
    // The start action below refers to SubPage1, one of the names listed here.
    const TActionContext context{{"SubPage0", "SubPage1"}, {"MediaPlayer1"}, false};
    actions.load(TStartAction::Mode::Click, {"Open File", "\\setup.exe", "/s", true}, context);
    save(actions, "click_action_open_file");
    actions.load(TStartAction::Mode::Start, {"Show SubPage", "SubPage1", "", false}, context);
    save(actions, "start_action_show_subpage");

    const TPageTemplateLibrary library(argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    TPageGroupForm manage(library, TPageKind::Main, TPageTemplateMode::Manage);
    save(manage, "page_template_manage");
    TPageGroupForm choose(library, TPageKind::Splash, TPageTemplateMode::Choose);
    save(choose, "page_template_choose_splash");
    // The first callback offers no template and the second answers true to any entry, so neither
    // needs a project or opens a further dialog.
    TNewProjectForm wizard({[](TPageKind) { return std::optional<TPageTemplateEntry>(); },
                            [](const TPageTemplateEntry&) { return true; }});
    save(wizard, "new_project");
    return failures == 0 ? 0 : 1;
}
