// The design surface's cost while nobody touches it and while a selection
// is dragged: a page of 500 objects left idle for 10 s against a page of
// one object, and one mouse-move step of a drag of 100 selected objects
// against a drag of one. Idle pages are to cost nothing per object (goal:
// ratio at most 1.2); a drag step may grow with the selection, but not
// beyond 20 times.
#include "designer/design_context.h"
#include "designer/design_glass.h"
#include "designer/edit_form.h"
#include "designer/grab_controller.h"
#include "objects/object_kinds.h"
#include "storage/page_record.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int IdleSeconds = 10;
constexpr int IdleRuns = 3; // a page idles for well under a millisecond: the median evens out noise
constexpr int DragSteps = 200;

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A shown design window with `count` objects of several kinds, laid out
// in rows, the way an author's page with many objects looks.
struct TBenchPage {
    TDesignerSettings settings;
    TDesignContext context;
    A_CForm page = newDesignerPage("Main Page", "MainPage");
    std::unique_ptr<TEditForm> form;

    explicit TBenchPage(int count)
    {
        context.settings = &settings;
        form = std::make_unique<TEditForm>(page, context);
        const int kinds[] = {kindLabel, kindButton, kindBevel, kindEdit, kindCheckBox};
        for (int i = 0; i < count; ++i) {
            QWidget* object =
                form->createObject(kinds[i % 5], QPoint(8 + (i % 20) * 30, 8 + (i / 20) * 16));
            object->resize(28, 14);
        }
        form->resizer().clearSelection();
        form->show();
        QCoreApplication::processEvents();
    }

    TDesignGlass& glass() const { return *form->findChild<TDesignGlass*>(); }
};

void send(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Processor time of the whole process while the event loop runs idle,
// after a second for what showing the page left to do; the median of a
// few runs.
double idleSeconds(int objects)
{
    TBenchPage bench(objects);
    runEventLoop(1000);
    std::vector<double> runs;
    for (int run = 0; run < IdleRuns; ++run) {
        const double start = processSeconds();
        runEventLoop(IdleSeconds * 1000);
        runs.push_back(processSeconds() - start);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// Processor time of one mouse-move step of a drag, the repaint included.
double dragStepSeconds(int selected)
{
    TBenchPage bench(std::max(selected, 1));
    TResizer& resizer = bench.form->resizer();
    // A band round the whole page takes every object.
    resizer.selectByBand({-1, -1, 10000, 10000});
    const QPoint grip = resizer.frames().front()->bounds().center();
    send(bench.glass(), QEvent::MouseButtonPress, grip, Qt::LeftButton);
    const double start = processSeconds();
    for (int step = 0; step < DragSteps; ++step) {
        send(bench.glass(), QEvent::MouseMove, grip + QPoint(step % 40, step % 24), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    const double seconds = (processSeconds() - start) / DragSteps;
    send(bench.glass(), QEvent::MouseButtonRelease, grip, Qt::NoButton);
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const double idleOne = idleSeconds(1);
    const double idleMany = idleSeconds(500);
    std::printf("idle %d s, page of 1 object:    %.4f s CPU\n", IdleSeconds, idleOne);
    std::printf("idle %d s, page of 500 objects: %.4f s CPU\n", IdleSeconds, idleMany);
    std::printf("idle ratio 500/1: %.2f (goal <= 1.2)\n", idleMany / std::max(idleOne, 1e-4));

    const double dragOne = dragStepSeconds(1);
    const double dragMany = dragStepSeconds(100);
    std::printf("drag step, 1 selected:   %.1f us CPU\n", dragOne * 1e6);
    std::printf("drag step, 100 selected: %.1f us CPU\n", dragMany * 1e6);
    std::printf("drag ratio 100/1: %.1f (goal <= 20)\n", dragMany / dragOne);
    return 0;
}
