// The smallest Qt Widgets program that shows a window: one empty top-level
// widget with a title, or with one line of text in it. player-startup-bench
// starts it beside the player to tell the cost of the player's own start-up
// from that of Qt and the X server, and, with the text, from that of Qt's
// first text (the font configuration and a font).
//
//   bare-window [WIDTH HEIGHT [TITLE [TEXT]]]
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <memory>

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
    std::unique_ptr<QLabel> text;
    if (arguments.size() >= 5)
        text = std::make_unique<QLabel>(arguments.at(4), &window);
    window.show();
    return QApplication::exec();
}
