#include "disc_image.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

// The image is read through libisofs's own copy of the reader interface;
// nothing here burns.
#define LIBISOFS_WITHOUT_LIBBURN
#include <libisofs/libisofs.h>

#include <cstdlib>
#include <memory>

namespace {

// libisofs wants iso_init once per process before anything else.
bool libraryReady()
{
    static const bool ready = [] {
        if (iso_init() < 0)
            return false;
        // Its own messages would go to stderr; the caller reports failures.
        iso_set_msgs_severities(const_cast<char*>("NEVER"), const_cast<char*>("NEVER"),
                                const_cast<char*>(""));
        return true;
    }();
    return ready;
}

QString libraryError(const QString& what, int code)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromUtf8(iso_error_to_msg(code)));
}

struct TImageDeleter {
    void operator()(IsoImage* image) const { iso_image_unref(image); }
};
struct TOptionsDeleter {
    void operator()(IsoWriteOpts* options) const { iso_write_opts_free(options); }
};
// Ends the generating thread first when the image was not read to its end.
struct TSourceDeleter {
    bool finished = false;
    void operator()(burn_source* source) const
    {
        if (!finished)
            source->cancel(source);
        source->free_data(source);
        std::free(source); // allocated by libisofs with malloc
    }
};

} // namespace

QString imageBuildStoppedText()
{
    return QStringLiteral("The disc image was not built: stopped");
}

QString volumeLabelOf(const QString& title)
{
    QString label;
    for (const QChar c : title.toUpper().trimmed()) {
        const char16_t u = c.unicode();
        label += (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ? c : QChar(u'_');
        if (label.size() == 32)
            break;
    }
    return label.isEmpty() ? QStringLiteral("DISC") : label;
}

namespace {

// A stand-in goes in before the folder, whose own copies are left out by then.
QString addStandIns(IsoImage* image, const std::vector<TImageStandIn>& standIns)
{
    for (const TImageStandIn& standIn : standIns) {
        IsoDir* folder = nullptr;
        if (const int code = iso_tree_add_new_dir(iso_image_get_root(image),
                                                  standIn.name.toUtf8().constData(), &folder);
            code < 0)
            return libraryError(QStringLiteral("%1 could not be added").arg(standIn.name), code);
        if (const int code = iso_tree_add_dir_rec(image, folder,
                                                  QFile::encodeName(standIn.source).constData());
            code < 0)
            return libraryError(QStringLiteral("%1 could not be read").arg(standIn.source), code);
        for (const QString& path : standIn.leftOut)
            if (const int code = iso_tree_add_exclude(image, QFile::encodeName(path).constData());
                code < 0)
                return libraryError(QStringLiteral("%1 could not be left out").arg(path), code);
    }
    return {};
}

// The local file or folder that lies at `imagePath` in the image.
QString localPathOf(const QString& imagePath, const QString& folder,
                    const std::vector<TImageStandIn>& standIns)
{
    const QString top = imagePath.section(u'/', 0, 0);
    for (const TImageStandIn& standIn : standIns)
        if (standIn.name == top)
            return standIn.source + imagePath.mid(top.size());
    return folder + u'/' + imagePath;
}

// The image paths of the files the start list names, in its order.
QStringList startFilesOf(const QString& folder, const std::vector<TImageStandIn>& standIns)
{
    QFile list(localPathOf(startOrderListPath(), folder, standIns));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList files;
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line.trimmed());
        if (!path.endsWith(QLatin1String("/*"))) {
            if (!path.isEmpty())
                files << path;
            continue;
        }
        const QString dir = path.chopped(2);
        const QDir local(localPathOf(dir, folder, standIns));
        for (const QString& name : local.entryList(QDir::Files | QDir::Hidden, QDir::Name))
            files << dir + u'/' + name;
    }
    return files;
}

// libisofs writes files of higher weight first; all others keep weight 0.
void placeStartFilesFirst(IsoImage* image, const QStringList& files)
{
    int weight = int(files.size());
    for (const QString& path : files) {
        IsoNode* node = nullptr;
        if (iso_tree_path_to_node(image, (u'/' + path).toUtf8().constData(), &node) == 1)
            iso_node_set_sort_weight(node, weight);
        --weight;
    }
}

} // namespace

QString discRuntimeFolderName()
{
    return QStringLiteral(QUILL_DISC_RUNTIME_FOLDER);
}

QString startOrderListPath()
{
    return QStringLiteral(QUILL_START_ORDER_LIST);
}

QString buildDiscImage(const QString& folder, const QString& imagePath, const QString& volumeLabel,
                       const TImageProgress& progress, const std::vector<TImageStandIn>& standIns)
{
    if (!libraryReady())
        return QStringLiteral("The disc image library could not start");
    IsoImage* rawImage = nullptr;
    if (const int code = iso_image_new(volumeLabel.toLatin1().constData(), &rawImage); code < 0)
        return libraryError(QStringLiteral("The disc image could not be made"), code);
    const std::unique_ptr<IsoImage, TImageDeleter> image(rawImage);
    iso_image_set_volume_id(image.get(), volumeLabel.toLatin1().constData());
    // Links on the disc are kept as links; Rock Ridge records them.
    iso_tree_set_follow_symlinks(image.get(), 0);
    if (const QString error = addStandIns(image.get(), standIns); !error.isEmpty())
        return error;
    if (const int code = iso_tree_add_dir_rec(image.get(), iso_image_get_root(image.get()),
                                              QFile::encodeName(folder).constData());
        code < 0)
        return libraryError(QStringLiteral("%1 could not be read").arg(folder), code);
    const QStringList startFiles = startFilesOf(folder, standIns);
    placeStartFilesFirst(image.get(), startFiles);

    IsoWriteOpts* rawOptions = nullptr;
    // The distribution profile: Rock Ridge and Joliet, folders open to all,
    // no owners. Files keep their own modes, which the profile would make
    // read-only for all: the Linux player must stay executable.
    if (const int code = iso_write_opts_new(&rawOptions, 2); code < 0)
        return libraryError(QStringLiteral("The disc image could not be set up"), code);
    const std::unique_ptr<IsoWriteOpts, TOptionsDeleter> options(rawOptions);
    iso_write_opts_set_iso_level(options.get(), 3);
    iso_write_opts_set_replace_mode(options.get(), 1, 0, 1, 1);
    iso_write_opts_set_sort_files(options.get(), startFiles.isEmpty() ? 0 : 1);

    burn_source* rawSource = nullptr;
    if (const int code = iso_image_create_burn_source(image.get(), options.get(), &rawSource);
        code < 0)
        return libraryError(QStringLiteral("The disc image could not be started"), code);
    std::unique_ptr<burn_source, TSourceDeleter> source(rawSource);

    QSaveFile file(imagePath);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 could not be written: %2").arg(imagePath, file.errorString());
    const qint64 total = source->get_size(source.get());
    qint64 written = 0;
    // The source hands out exactly what is asked while the image lasts, so
    // the last read asks for the rest alone.
    constexpr int blockSize = 32 * 2048;
    auto block = std::make_unique<unsigned char[]>(blockSize);
    while (written < total) {
        const int wanted = int(qMin<qint64>(blockSize, total - written));
        const int read = source->read_xt(source.get(), block.get(), wanted);
        if (read <= 0)
            break;
        if (file.write(reinterpret_cast<const char*>(block.get()), read) != read)
            return QStringLiteral("%1 could not be written: %2").arg(imagePath, file.errorString());
        written += read;
        if (progress && !progress(written, total))
            return imageBuildStoppedText();
    }
    if (written != total)
        return QStringLiteral("The disc image ended early, at %1 of %2 bytes").arg(written).arg(total);
    source.get_deleter().finished = true;
    if (!file.commit())
        return QStringLiteral("%1 could not be written: %2").arg(imagePath, file.errorString());
    return {};
}
