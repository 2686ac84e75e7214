/*
 * Applies one setter at a time to a bevel already on screen and checks whether a paint event
 * follows. A filter on the bevel counts paints, and each row of the table gets a fresh page, so no
 * change carries over to the next row. The count is zeroed only after the first paint has arrived
 * and the queue has been drained; what it holds later stems from the setter.
 */
#include "objects/bevel_object.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the bevel still paints while it is being counted.
        return false;
    }
};

struct SetterCase {
    const char* name;
    std::function<void(TMBevel&)> change;
    bool repaints;
};

TEST(BevelRepaint, SettersRepaintWhenTheyChangeSomething)
{
    TPen widePen;
    widePen.Width = 3;
    TBrush redBrush;
    redBrush.Color = clRed;
    // The "same" rows pass the values a new bevel is expected to start with; if those defaults
    // change, these rows must follow.
    const SetterCase cases[] = {
        {"same shape", [](TMBevel& b) { b.setShape(bsa_Box); }, false},
        {"same style", [](TMBevel& b) { b.setStyle(bsy_Lowered); }, false},
        {"same pen", [](TMBevel& b) { b.setPen(TPen()); }, false},
        {"same brush", [](TMBevel& b) { b.setBrush(TBrush()); }, false},
        {"new shape", [](TMBevel& b) { b.setShape(bsa_Circle); }, true},
        {"new style", [](TMBevel& b) { b.setStyle(bsy_Raised); }, true},
        {"start colour", [](TMBevel& b) { b.setStartColor(clWhite); }, true},
        {"end colour", [](TMBevel& b) { b.setEndColor(clBlack); }, true},
        {"new pen", [widePen](TMBevel& b) { b.setPen(widePen); }, true},
        {"new brush", [redBrush](TMBevel& b) { b.setBrush(redBrush); }, true},
        {"fill style", [](TMBevel& b) { b.setFillStyle(fsCross); }, true},
    };
    for (const SetterCase& setter : cases) {
        QWidget page;
        page.resize(80, 80);
        auto* bevel = new TMBevel(&page);
        bevel->setGeometry(10, 10, 50, 50);
        PaintCounter counter;
        bevel->installEventFilter(&counter);
        page.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; })) << "first paint";
        QCoreApplication::processEvents();
        counter.paints = 0;
        setter.change(*bevel);
        if (setter.repaints) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; })) << setter.name;
        } else {
            // A repaint request would be waiting in the event queue, so this pass delivers it
            // before the count is compared with zero.
            QCoreApplication::processEvents();
            EXPECT_EQ(counter.paints, 0) << setter.name;
        }
    }
}

} // namespace
