// Switching the property grid between the two largest sheets (an
// ALinkLabel's and a ScrollText's) 200 times, against filling a plain
// QTreeWidget with the same numbers of name/value text rows in the same run:
// the ratio says what the grid's sheets, rules and cells cost beyond the
// rows themselves. With a folder argument it also writes pictures of the
// grid showing a Label, a SlideShow and the page, for a person to look at.
#include "design_core/design_context.h"
#include "design_core/designer_document.h"
#include "design_core/designer_settings.h"
#include "design_grid/property_grid.h"
#include "design_surface/edit_form.h"
#include "objects/object_factory.h"
#include "objects/object_kinds.h"

#include <QApplication>
#include <QDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int Switches = 200;
constexpr int Runs = 5;

// The user-interface thread's processor time rather than the wall clock:
// on a shared machine other programs' work would otherwise decide the ratio.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

template <typename Work> double medianSeconds(Work&& work)
{
    std::vector<double> runs;
    for (int run = 0; run < Runs; ++run) {
        const double start = threadSeconds();
        work();
        runs.push_back(threadSeconds() - start);
    }
    std::sort(runs.begin(), runs.end());
    return runs[Runs / 2];
}

class Owner : public TPageWindowOwner {
public:
    void pageFreed(A_CForm& page) override { delete page.Window.data(); }
};

void fillTree(QTreeWidget& tree, int rows)
{
    tree.clear();
    QList<QTreeWidgetItem*> items;
    for (int row = 0; row < rows; ++row)
        items.append(new QTreeWidgetItem(
            {QStringLiteral("Row %1").arg(row), QStringLiteral("Value %1").arg(row)}));
    tree.addTopLevelItems(items);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TDesignerSettings settings;
    TDesignContext context;
    context.settings = &settings;
    Owner owner;
    TDesignerDocument document(QStringLiteral("/base"), owner);
    A_CForm& page = document.pages().append(newDesignerPage("Main Page", "MainPage"));
    page.Window = new TEditForm(page, context);
    const TObjectFactory factory;
    QWidget& link = *factory.create(kindALinkLabel, {8, 8}, *page.Window);
    QWidget& scroll = *factory.create(kindScrollText, {8, 64}, *page.Window);

    TPropertyGrid grid;
    grid.setDocument(&document);
    grid.resize(265, 600);
    grid.show();
    grid.showObject(link, page);
    const int linkRows = grid.rowCount();
    grid.showObject(scroll, page);
    const int scrollRows = grid.rowCount();

    const double gridSeconds = medianSeconds([&] {
        for (int i = 0; i < Switches; ++i)
            grid.showObject(i % 2 ? scroll : link, page);
    });

    QTreeWidget tree;
    tree.setColumnCount(2);
    tree.resize(265, 600);
    tree.show();
    const double treeSeconds = medianSeconds([&] {
        for (int i = 0; i < Switches; ++i)
            fillTree(tree, i % 2 ? scrollRows : linkRows);
    });

    if (argc > 1) {
        const QString folder = QString::fromLocal8Bit(argv[1]);
        QDir().mkpath(folder);
        const auto picture = [&](const char* name) {
            grid.scrollToTop();
            grid.grab().save(folder + u'/' + QLatin1String(name) + u".png");
        };
        QWidget& label = *factory.create(kindLabel, {8, 120}, *page.Window);
        grid.showObject(label, page);
        picture("grid-label");
        QWidget& slides = *factory.create(kindSlideShow, {8, 160}, *page.Window);
        grid.showObject(slides, page);
        picture("grid-slideshow");
        grid.showPage(page);
        picture("grid-page");
    }

    std::printf("sheets: ALinkLabel %d rows, ScrollText %d rows; %d switches, median of %d runs\n",
                linkRows, scrollRows, Switches, Runs);
    std::printf("property grid : %8.3f ms per switch\n", gridSeconds * 1000 / Switches);
    std::printf("QTreeWidget   : %8.3f ms per fill\n", treeSeconds * 1000 / Switches);
    std::printf("ratio grid/tree: %.2f (goal <= 2)\n", gridSeconds / treeSeconds);
    grid.setDocument(nullptr);
    return 0;
}
