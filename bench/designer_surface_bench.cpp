// The design surface with many objects. Idle: a page of 500 objects left
// idle for 10 s against a page of one object (goal: ratio at most 1.2).
// Drag: one mouse-move step of a drag of 100 selected objects against a
// drag of one (goal: at most 20 times). Then, in the real designer on one
// page of 100, 200, 400 and 800 objects: Select All, a rubber band round
// every object, a paste of every object and Preview Page, each against its
// plain baseline in the same run, taken in turns: one plain widget over the
// page painting eight 5 x 5 squares per selected object (the design glass
// paints the grabs), as many plain labels made on the page as are pasted
// with that widget painting their squares, a plain window of as many labels
// as the preview shows. Each series prints t(2N)/t(N) (linear is 2); the
// goals: Select All of 800 at most 10 times that of 100 and at most 0.3 s,
// Preview of 5000 objects at most 60 times that of 100.
#include "bench_designer.h"
#include "bench_timing.h"
#include "design_core/design_context.h"
#include "design_core/designer_document.h"
#include "design_editing/designer_actions.h"
#include "design_editing/edit_menu.h"
#include "design_surface/design_glass.h"
#include "design_surface/design_pages.h"
#include "design_surface/edit_form.h"
#include "design_surface/grab_geometry.h"
#include "design_surface/resizer.h"
#include "objects/object_kinds.h"
#include "storage/page_record.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QUndoStack>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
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


constexpr int SeriesRounds = 5;
constexpr int Columns = 40;
constexpr QSize Cell{15, 11};

QRect cellOf(int i)
{
    return {QPoint(2 + (i % Columns) * Cell.width(), 2 + (i / Columns) * Cell.height()),
            Cell - QSize(1, 1)};
}

// The real designer with one page of `count` labels, laid out so that all
// of them lie on the page.
class TSeriesPage {
public:
    explicit TSeriesPage(TBenchDesigner& designer, int count)
        : m_designer(designer.form())
    {
        TGeneratedProject(1, count).writeTo(m_folder.path());
        if (!m_designer.readProject(m_folder.path()))
            std::abort();
        int i = 0;
        for (const auto& frame : form().resizer().frames())
            frame->object->setGeometry(cellOf(i++));
        QCoreApplication::processEvents();
    }

    TEditForm& form() const { return *m_designer.designPages().currentForm(); }
    TMainForm& designer() const { return m_designer; }
    QSize size() const { return form().size(); }

    void clearSelection() const
    {
        form().resizer().clearSelection();
        QCoreApplication::processEvents();
    }

private:
    TMainForm& m_designer;
    QTemporaryDir m_folder;
};

// A plain widget over a window that paints eight black 5 x 5 squares round
// each of the first objects' cells: the least that grabs painted by one
// widget cost.
class TPlainGlass : public QWidget {
public:
    explicit TPlainGlass(QWidget& window)
        : QWidget(&window)
    {
        setGeometry(window.rect());
    }

    void paintSquares(int objects)
    {
        m_squares.clear();
        for (int i = 0; i < objects; ++i)
            for (const QPoint& corner : grabPositions(cellOf(i)))
                m_squares.push_back(QRect(corner, QSize(grabSize, grabSize)));
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        for (const QRect& square : m_squares)
            if (event->rect().intersects(square))
                painter.fillRect(square, Qt::black);
    }

private:
    std::vector<QRect> m_squares;
};

// A plain window of `count` plain labels in the same places and a plain
// glass over them: the baselines' page.
class TPlainPage {
public:
    TPlainPage(int count, QSize size)
    {
        m_window.resize(size);
        for (int i = 0; i < count; ++i)
            addLabel(m_window, i);
        m_glass = new TPlainGlass(m_window);
        m_window.show();
        QCoreApplication::processEvents();
    }

    static QLabel* addLabel(QWidget& window, int i)
    {
        auto* label = new QLabel(QStringLiteral("Item %1").arg(i), &window);
        label->setGeometry(cellOf(i));
        label->show();
        return label;
    }

    QWidget& window() { return m_window; }
    TPlainGlass& glass() { return *m_glass; }

private:
    QWidget m_window;
    TPlainGlass* m_glass;
};

template <typename Work> double timedUntilIdle(Work&& work)
{
    return secondsFor([&] {
        work();
        QCoreApplication::processEvents();
    });
}

using TPlainWidgets = std::vector<std::unique_ptr<QWidget>>;

// The plain glass painting the squares of `count` objects, timed until the
// program is idle; gone again afterwards, untimed.
double plainGrabs(TPlainPage& plain, int count)
{
    const double seconds = timedUntilIdle([&] { plain.glass().paintSquares(count); });
    plain.glass().paintSquares(0);
    QCoreApplication::processEvents();
    return seconds;
}

// As many plain labels as are pasted, the glass raised over them once and
// painting their squares: a paste leaves its copies selected.
double plainPaste(TPlainPage& plain, int count)
{
    TPlainWidgets made;
    const double seconds = timedUntilIdle([&] {
        for (int i = 0; i < count; ++i)
            made.emplace_back(TPlainPage::addLabel(plain.window(), i));
        plain.glass().raise();
        plain.glass().paintSquares(count);
    });
    made.clear();
    plain.glass().paintSquares(0);
    QCoreApplication::processEvents();
    return seconds;
}

double plainWindow(int count, QSize size)
{
    std::unique_ptr<TPlainPage> page;
    const double seconds = timedUntilIdle([&] { page = std::make_unique<TPlainPage>(count, size); });
    page.reset();
    QCoreApplication::processEvents();
    return seconds;
}

double selectAll(TSeriesPage& page)
{
    page.clearSelection();
    return timedUntilIdle([&] { page.designer().editMenu().selectAll(); });
}

// A rubber band from the empty bottom right corner round every object.
double bandSelection(TSeriesPage& page)
{
    page.clearSelection();
    TDesignGlass& glass = *page.form().findChild<TDesignGlass*>();
    const QPoint from(page.size().width() - 2, page.size().height() - 2);
    return timedUntilIdle([&] {
        send(glass, QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(glass, QEvent::MouseMove, {0, 0}, Qt::LeftButton);
        send(glass, QEvent::MouseButtonRelease, {0, 0}, Qt::NoButton);
    });
}

// Every object copied, then pasted; the paste is undone afterwards.
double pasteAll(TSeriesPage& page)
{
    TEditMenu& commands = page.designer().editMenu();
    commands.selectAll();
    commands.copy();
    const double seconds = timedUntilIdle([&] { commands.paste(); });
    page.designer().document().undoStack().undo();
    QCoreApplication::processEvents();
    return seconds;
}

double preview(TSeriesPage& page)
{
    page.clearSelection();
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    const double seconds =
        timedUntilIdle([&] { page.designer().actions().previewPage->trigger(); });
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!before.contains(window) && window->isVisible())
            window->close();
    // The preview goes by deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return seconds;
}

struct TSeriesRow {
    int count;
    TTurns turns;
};

void printSeries(const char* what, const std::vector<TSeriesRow>& rows)
{
    std::printf("\n%s (thread CPU, median of %d turns)\n", what, SeriesRounds);
    std::printf("%6s %10s %10s %7s %12s\n", "N", "ours s", "plain s", "ratio", "t(2N)/t(N)");
    for (size_t i = 0; i < rows.size(); ++i) {
        const TSeriesRow& row = rows[i];
        std::printf("%6d %10.4f %10.4f %7.2f", row.count, row.turns.ours, row.turns.baseline,
                    row.turns.ratio());
        if (i > 0)
            std::printf(" %12.2f", row.turns.ours / rows[i - 1].turns.ours);
        std::printf("\n");
    }
}

void runSeries(TBenchDesigner& designer, const std::vector<int>& counts)
{
    std::vector<TSeriesRow> selectRows;
    std::vector<TSeriesRow> bandRows;
    std::vector<TSeriesRow> pasteRows;
    std::vector<TSeriesRow> previewRows;
    for (int count : counts) {
        TSeriesPage page(designer, count);
        TPlainPage plain(count, page.size());
        selectRows.push_back({count, inTurns(SeriesRounds, [&] { return selectAll(page); },
                                             [&] { return plainGrabs(plain, count); })});
        bandRows.push_back({count, inTurns(SeriesRounds, [&] { return bandSelection(page); },
                                           [&] { return plainGrabs(plain, count); })});
        pasteRows.push_back({count, inTurns(SeriesRounds, [&] { return pasteAll(page); },
                                            [&] { return plainPaste(plain, count); })});
        previewRows.push_back({count, inTurns(SeriesRounds, [&] { return preview(page); },
                                              [&] { return plainWindow(count, page.size()); })});
    }
    printSeries("Select All against one plain widget painting eight squares per object",
                selectRows);
    printSeries("rubber band round every object against one plain widget painting eight squares "
                "per object",
                bandRows);
    printSeries("paste of every object against as many plain labels and their squares painted",
                pasteRows);
    printSeries("Preview Page against a plain window of as many labels", previewRows);
    const double selectAll800 = selectRows.back().turns.ours;
    std::printf("\nSelect All %d/%d: %.1f (goal <= 10), %d objects %.3f s (goal <= 0.3)\n",
                counts.back(), counts.front(), selectAll800 / selectRows.front().turns.ours,
                counts.back(), selectAll800);
}

// Preview Page of a large page against a small one.
void runLargePreview(TBenchDesigner& designer, int small, int large)
{
    constexpr int Rounds = 3;
    TSeriesPage smallPage(designer, small);
    std::vector<double> smallTimes;
    for (int round = 0; round < Rounds; ++round)
        smallTimes.push_back(preview(smallPage));
    TSeriesPage largePage(designer, large);
    std::vector<double> largeTimes;
    for (int round = 0; round < Rounds; ++round)
        largeTimes.push_back(preview(largePage));
    const double ratio = median(largeTimes) / median(smallTimes);
    std::printf("Preview Page %d objects %.3f s, %d objects %.4f s: %d/%d %.1f (goal <= 60)\n",
                large, median(largeTimes), small, median(smallTimes), large, small, ratio);
}

void idleAndDrag()
{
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
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // "series" leaves out the minute of idling and the drags.
    const bool seriesOnly = argc > 1 && QByteArray(argv[1]) == "series";
    if (!seriesOnly)
        idleAndDrag();

    TBenchDesigner designer;
    runSeries(designer, {100, 200, 400, 800});
    runLargePreview(designer, 100, 5000);
    return 0;
}

