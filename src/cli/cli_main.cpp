#include "container_commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

int usage(QTextStream& errors)
{
    errors << "usage: quillmere-cli pack IN OUT    pack a file into the container form\n"
              "       quillmere-cli unpack IN OUT  unpack a container into its plain bytes"
           << Qt::endl;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 3 && arguments[0] == QLatin1String("pack"))
        return packFile(arguments[1], arguments[2], errors);
    if (arguments.size() == 3 && arguments[0] == QLatin1String("unpack"))
        return unpackFile(arguments[1], arguments[2], errors);
    return usage(errors);
}
