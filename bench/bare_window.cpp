// The smallest Qt Widgets program that shows a window: one empty top-level
// widget with a title. player-startup-bench starts it beside the player to
// tell the cost of the player's own start-up from that of Qt and the X server.
//
//   bare-window [WIDTH HEIGHT [TITLE]]
#include <QApplication>
#include <QStringList>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();

    int width = 640;
    int height = 480;
    QString title = QStringLiteral("bare-window");
    if (arguments.size() >= 3) {
        width = arguments.at(1).toInt();
        height = arguments.at(2).toInt();
    }
    if (arguments.size() >= 4)
        title = arguments.at(3);

    QWidget window;
    window.setWindowTitle(title);
    window.resize(width, height);
    window.show();
    return QApplication::exec();
}
