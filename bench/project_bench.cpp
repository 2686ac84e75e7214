// Writing and reading generated projects of N and 2N pages of 100 objects
// each; the ratio of the times shows whether any step grows faster than
// the project.
#include "controls/custom_hint_label.h"
#include "objects/label_object.h"
#include "player/auto_run_form.h"
#include "player/player_project.h"
#include "project/project_writer.h"
#include "storage/page_list.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int ObjectsPerPage = 100;

struct Timing {
    double write;
    double read;
};

template <typename Work> double secondsFor(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Timing measure(int pageCount)
{
    TPageList pages;
    std::vector<std::unique_ptr<TAutoRunForm>> windows;
    std::vector<TPageToWrite> toWrite;
    for (int p = 0; p < pageCount; ++p) {
        const QString tab =
            p == 0 ? QStringLiteral("MainPage") : QStringLiteral("SubPage%1").arg(p);
        A_CForm& page = pages.append(newDesignerPage(tab, tab));
        windows.push_back(std::make_unique<TAutoRunForm>());
        for (int o = 0; o < ObjectsPerPage; ++o) {
            auto* label = new TMLabel(windows.back().get());
            label->setObjectName(QStringLiteral("Label%1").arg(o + 1));
            label->setCaption(QStringLiteral("Item %1 of page %2").arg(o).arg(p));
            label->setGeometry(8 * (o % 10), 30 * (o / 10), 105, 33);
        }
        toWrite.push_back({&page, {tab, 640, 480, clWhite, false, clBlack}, windows.back().get()});
    }
    QTemporaryDir folder;
    TCustomHintLabel hintSettings;
    const double write = secondsFor([&] { writeProject(folder.path(), hintSettings, toWrite); });
    const double read = secondsFor([&] {
        TPageList readPages;
        TAutoRunForm window;
        TCustomHintLabel readSettings;
        TPlayerProject project(readPages, window, readSettings, folder.path());
        project.read(folder.filePath("AutoRunSrc/AutoRunSrc.bin"));
        for (int i = 0; i < readPages.count(); ++i)
            project.materialise(readPages.at(i).PageName, readPages.at(i).TabName);
    });
    return {write, read};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 50;
    const Timing single = measure(n);
    const Timing doubled = measure(2 * n);
    std::printf("%4d pages x %d objects: write %.3f s, read %.3f s\n", n, ObjectsPerPage,
                single.write, single.read);
    std::printf("%4d pages x %d objects: write %.3f s, read %.3f s\n", 2 * n, ObjectsPerPage,
                doubled.write, doubled.read);
    std::printf("ratio t(2N)/t(N): write %.2f, read %.2f\n", doubled.write / single.write,
                doubled.read / single.read);
    return 0;
}
