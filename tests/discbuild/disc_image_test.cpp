/*
 * Builds images from temporary folders with buildDiscImage and looks at the error text, the
 * progress calls, the output folder and the image's bytes. An empty error text means success, and
 * a progress callback that returns false stops the build. The layout test gives each file a marker
 * made of its own path, then searches the finished image for the markers to learn the order of the
 * data.
 */
#include "discbuild/disc_image.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Writes blocks of 1 MiB and cuts the last one to fit: 2.5 MiB becomes two full blocks and one of
// 0.5 MiB, and a size of 0 leaves an empty file.
void writeFile(const QString& path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray block(1024 * 1024, 'b');
    for (qint64 written = 0; written < size; written += block.size())
        file.write(block.left(int(qMin<qint64>(block.size(), size - written))));
}

// Hidden entries count too, so a leftover whose name begins with a dot is seen.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST(DiscImage, TheVolumeLabelTakesWhatTheFormatAllows)
{
    EXPECT_EQ(volumeLabelOf(QStringLiteral("Sample Disc")), "SAMPLE_DISC");
    // The outer spaces go, then Ü, the hyphen, ü and the inner space each become one underscore,
    // which gives two in a row before the 2.
    EXPECT_EQ(volumeLabelOf(QStringLiteral("  Über-Menü 2  ")), "_BER_MEN__2");
    EXPECT_EQ(volumeLabelOf(QString(40, u'x')), QString(32, u'X'));
    EXPECT_EQ(volumeLabelOf(QString()), "DISC");
}

TEST(DiscImage, ProgressClimbsToTheWholeImage)
{
    QTemporaryDir base;
    writeFile(base.filePath("data.bin"), 3 * 1024 * 1024);
    QTemporaryDir out;
    const QString image = out.filePath("disc.iso");
    qint64 last = 0;
    qint64 lastTotal = 0;
    bool climbing = true;
    const QString error =
        buildDiscImage(base.path(), image, QStringLiteral("TEST"), [&](qint64 written, qint64 total) {
            // The first call must already report something written, as last starts at 0; a
            // repeated or smaller figure clears climbing for good.
            climbing = climbing && written > last && written <= total;
            last = written;
            lastTotal = total;
            return true;
        });
    ASSERT_EQ(error, "");
    EXPECT_TRUE(climbing);
    EXPECT_EQ(last, lastTotal);
    EXPECT_EQ(QFileInfo(image).size(), lastTotal);
    EXPECT_GT(lastTotal, 3 * 1024 * 1024);
    EXPECT_EQ(lastTotal % 2048, 0);
}

TEST(DiscImage, AStoppedBuildLeavesNothingBehind)
{
    QTemporaryDir base;
    // Has to be large enough for three progress calls, or the build would end before the callback
    // returns false on the third.
    writeFile(base.filePath("data.bin"), 8 * 1024 * 1024);
    QTemporaryDir out;
    const QString image = out.filePath("disc.iso");
    // An image of an earlier build stays as it was.
    QFile earlier(image);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier image");
    earlier.close();

    int calls = 0;
    const QString error = buildDiscImage(base.path(), image, QStringLiteral("TEST"),
                                         [&](qint64, qint64) { return ++calls < 3; });
    EXPECT_EQ(error, imageBuildStoppedText());
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(entriesOf(out.path()), QStringList{"disc.iso"});
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier image");
}

// What a file holds that appears nowhere else, so that its place in an
// image can be found by searching the image for it.
QByteArray markerOf(const QString& path)
{
    // No tested path may be the beginning of another, as a search could then find the wrong file's
    // marker.
    return QByteArray("marker:").append(path.toUtf8());
}

void writeMarked(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(markerOf(path).leftJustified(8192, '.'));
}

void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Where in the image each file's data begins, in the order the image holds
// them.
QStringList imageOrderOf(const QString& image, const QString& base, const QStringList& files)
{
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<std::pair<qsizetype, QString>> places;
    for (const QString& name : files)
        places.emplace_back(bytes.indexOf(markerOf(base + u'/' + name)), name);
    // A file not found has place -1 and sorts to the front, so one missing file shifts the whole
    // order and fails the comparison.
    std::sort(places.begin(), places.end());
    QStringList order;
    for (const auto& [place, name] : places)
        order << (place < 0 ? QStringLiteral("missing ") + name : name);
    return order;
}

struct TLayoutCase {
    const char* name;
    bool standIn; // the runtime folder comes from a folder of another name
};

class DiscImageLayout : public testing::TestWithParam<TLayoutCase> {};

// The files the start list names lie first, in its order, whatever their
// names; a folder's "*" stands for its files by name; the rest follows.
TEST_P(DiscImageLayout, TheStartFilesComeFirstInTheListsOrder)
{
    QTemporaryDir base;
    const QString runtime = startOrderListPath().section(u'/', 0, 0);
    const QString runtimeSource = GetParam().standIn ? runtime + ".new" : runtime;
    // The local file that lies at an image path.
    const auto local = [&](const QString& name) {
        // With a runtime folder R, R/player becomes R.new/player; names outside it stay as they
        // are.
        return name.startsWith(runtime + u'/') ? runtimeSource + name.mid(runtime.size()) : name;
    };
    // Having zz-start.sh at the front and b.so before a.so differs from the order by name, so a
    // build that ignores the list fails.
    const QStringList listed = {"zz-start.sh", runtime + "/player", runtime + "/lib/b.so",
                                runtime + "/lib/a.so", "Project/m", "Project/n"};
    const QStringList rest = {"aa-first-by-name", runtime + "/lib/0.so", "Project/Images/p"};
    QStringList localFiles;
    for (const QString& name : listed + rest) {
        localFiles << local(name);
        writeMarked(base.filePath(localFiles.back()));
    }
    writeText(base.filePath(local(startOrderListPath())),
              QStringList{listed[0], listed[1], listed[2], listed[3], "Project/*",
                          runtime + "/not-there"}
                  .join(u'\n')
                  .toUtf8());
    std::vector<TImageStandIn> standIns;
    if (GetParam().standIn)
        standIns.push_back({runtime, base.filePath(runtimeSource), {base.filePath(runtimeSource)}});
    QTemporaryDir out;
    const QString image = out.filePath("disc.iso");
    ASSERT_EQ(buildDiscImage(base.path(), image, QStringLiteral("TEST"), {}, standIns), "");

    const QStringList order = imageOrderOf(image, base.path(), localFiles);
    // Compares the listed files alone; the order among the rest is left open.
    EXPECT_EQ(order.mid(0, listed.size()).join(u' ').toStdString(),
              localFiles.mid(0, listed.size()).join(u' ').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Folders, DiscImageLayout,
                         testing::Values(TLayoutCase{"OnItsOwnName", false},
                                         TLayoutCase{"StandingIn", true}),
                         [](const testing::TestParamInfo<TLayoutCase>& param) {
                             // GoogleTest puts this at the end of the test's name, so it must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(param.param.name);
                         });

TEST(DiscImage, AMissingFolderFailsWithoutAnImage)
{
    QTemporaryDir out;
    const QString error = buildDiscImage(out.filePath("none"), out.filePath("disc.iso"),
                                         QStringLiteral("TEST"), {});
    EXPECT_TRUE(error.contains("could not be read")) << error.toStdString();
    EXPECT_TRUE(entriesOf(out.path()).isEmpty());
}

} // namespace
