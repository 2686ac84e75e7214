// Saves two projects into one base folder in turn, without end, so that a
// test can kill it in the middle of a save:
//   project_save_loop BASE FIRST SECOND
// Prints "ready" once both projects are read.
#include "project_round_trip.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: project_save_loop BASE FIRST SECOND\n", stderr);
        return 2;
    }
    ReadProject first(arguments[2]);
    ReadProject second(arguments[3]);
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        first.writeTo(arguments[1]);
        second.writeTo(arguments[1]);
    }
}
