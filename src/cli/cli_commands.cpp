/*
 * Runs the commands that need widgets: it prepares the environment, makes the QApplication, then
 * matches the command word together with the argument count and returns the chosen command's exit
 * code. Whatever matches nothing, be it a wrong count, an unknown option or no command, falls
 * through to the usage text. The platform and the runtime folder must be settled before the
 * QApplication, which reads them while it is built.
 */
#include "cli_commands.h"
#include "convert_command.h"
#include "dfm_command.h"
#include "disc_commands.h"
#include "dump_command.h"
#include "runtime_folder.h"

#include <QApplication>
#include <QTextStream>


namespace {

// Returns 2, which sets a wrong call apart from the 1 that a failed dump, check or conversion
// gives. Pack and unpack are listed too, as a call of theirs with a wrong argument count ends up
// here.
int usage(QTextStream& errors)
{
    errors << "usage: quillmere-cli pack IN OUT        pack a file into the container form\n"
              "       quillmere-cli unpack IN OUT      unpack a container into its plain bytes\n"
              "       quillmere-cli dfm FILE [--check] list a component and write it back out\n"
              "       quillmere-cli convert --to-text|--to-temp FOLDER\n"
              "                                        expand or pack the templates and examples\n"
              "                                        of a designer folder\n"
              "       quillmere-cli dump FOLDER        print a base folder's project as the player "
              "reads it\n"
              "       quillmere-cli check FOLDER       list what the disc in a base folder lacks\n"
              "       quillmere-cli iso FOLDER OUT     write a disc image of a base folder"
           << Qt::endl;
    return 2;
}

} // namespace

int quillmereCliCommands(int argc, char** argv)
{
    // Components are widgets, but this tool never shows one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    provideRuntimeFolder();
    const QApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream errors(stderr);
    // Without the program name, the command is item 0 and its operands follow. value(0) gives an
    // empty string for an empty list, where indexing would be out of range.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString command = arguments.value(0);
    if (command == QLatin1String("dfm")) {
        // The option is taken out before counting, so "dfm FILE --check" and "dfm --check FILE"
        // both leave two items, with the file at index 1.
        const bool check = arguments.removeAll(QStringLiteral("--check")) > 0;
        if (arguments.size() == 2)
            return dfmCommand(arguments[1], check, out, errors);
    }
    if (arguments.size() == 3 && command == QLatin1String("convert")) {
        // An option that names no direction gives an empty optional, and the call goes on to the
        // usage text.
        if (const auto direction = conversionDirectionOption(arguments[1]))
            return convertCommand(*direction, arguments[2], out, errors);
    }
    if (arguments.size() == 2 && command == QLatin1String("dump"))
        return dumpCommand(arguments[1], out, errors);
    if (arguments.size() == 2 && command == QLatin1String("check"))
        return checkCommand(arguments[1], out, errors);
    if (arguments.size() == 3 && command == QLatin1String("iso"))
        return isoCommand(arguments[1], arguments[2], errors);
    return usage(errors);
}
