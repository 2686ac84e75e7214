// Heap memory per object, kind by kind, against a plain QLabel: many
// objects of one kind made by the designer's factory on a shown page, the
// heap in use before and after (malloc's own count), divided by their
// number. Also the player's reading, which makes the same classes. The
// plain Qt widgets that the larger kinds are made of are measured too: what
// such a kind costs at least.
//
//   object-memory-bench [objects per kind]   (default 1000)
#include "objects/object_factory.h"
#include "objects/object_kinds.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <malloc.h>

#include <cstdio>
#include <functional>

namespace {

size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// Bytes per widget that `make` adds to a shown page, painted once.
double bytesPerObject(int count, const std::function<QWidget*(QWidget&, int)>& make)
{
    QWidget page;
    page.resize(640, 480);
    page.show();
    QCoreApplication::processEvents();
    const size_t before = heapInUse();
    for (int i = 0; i < count; ++i)
        if (!make(page, i))
            return 0;
    QCoreApplication::processEvents();
    const size_t after = heapInUse();
    return double(after - before) / count;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const double label = bytesPerObject(count, [](QWidget& page, int i) {
        auto* plain = new QLabel(QStringLiteral("New Label %1").arg(i), &page);
        plain->move((i % 40) * 15, (i / 40) % 40 * 11);
        plain->show();
        return plain;
    });
    std::printf("heap per object, %d objects of a kind on one shown page\n", count);
    std::printf("%-20s %9.2f KiB\n", "plain QLabel", label / 1024);
    const auto plain = [&](const char* name, const std::function<QWidget*(QWidget&)>& make) {
        const double bytes = bytesPerObject(count, [&](QWidget& page, int i) {
            QWidget* widget = make(page);
            widget->move((i % 40) * 15, (i / 40) % 40 * 11);
            widget->show();
            return widget;
        });
        std::printf("%-20s %9.2f KiB  %5.2f x QLabel\n", name, bytes / 1024, bytes / label);
    };
    plain("plain QPushButton", [](QWidget& page) { return new QPushButton("Button", &page); });
    plain("plain QLineEdit", [](QWidget& page) { return new QLineEdit("Edit", &page); });
    plain("plain QPlainTextEdit", [](QWidget& page) { return new QPlainTextEdit("Memo", &page); });
    plain("plain QTextEdit", [](QWidget& page) { return new QTextEdit("RichText", &page); });
    const TObjectFactory factory;
    for (int kind = 1; kind <= 21; ++kind) {
        const TKindInfo* info = kindInfo(kind);
        if (!info)
            continue;
        const double bytes = bytesPerObject(count, [&](QWidget& page, int i) {
            return factory.create(kind, QPoint((i % 40) * 15, (i / 40) % 40 * 11), page);
        });
        std::printf("%-20s %9.2f KiB  %5.2f x QLabel\n", info->paletteName, bytes / 1024,
                    bytes / label);
    }
    return 0;
}
