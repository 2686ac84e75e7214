/*
 * Turns objects into clipboard data and back. Writing joins the objects' text blocks and packs
 * them with their pictures behind a version number, offering the bare text as well; reading
 * prefers the packed form and falls back to the text. Pictures being read go through a temporary
 * folder, which lasts only until readTransferredObjects() returns. An origin mark, one per
 * process, lets offersObjectsFromElsewhere() tell this designer's own copy from others.
 */
#include "object_transfer.h"

#include "objects/dfm_value.h"
#include "objects/object_blocks.h"
#include "objects/object_kinds.h"
#include "platform/stored_path.h"
#include "project/project_error.h"

#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <QWidget>

#include <memory>

const char* const objectBlocksMimeType = "application/x-quillmere-objects";

namespace {

// Written first and compared on reading; data with another number is refused, so a change to the
// stream layout needs a new one.
constexpr quint32 transferVersion = 1;

// Tells this process's clipboard content from that of any other designer.
const char* const originMimeType = "application/x-quillmere-origin";

const QByteArray& thisDesigner()
{
    // Made at first use and kept for the life of the process, so two running designers carry
    // different marks.
    static const QByteArray origin = QUuid::createUuid().toByteArray();
    return origin;
}

// Collects what a block reader hands over; the page's own pictures do not travel.
class TCollectingSink : public TObjectReadSink {
public:
    void backImageRead(TImage&) override {}
    void pageIconRead(const TPicture&) override {}
    void objectRead(QWidget& object) override { objects.append(&object); }

    QList<QWidget*> objects;
};

bool looksLikeBlocks(const QString& text)
{
    // The trailing blank keeps out words such as "objective"; leading white space and letter case
    // do not matter.
    return text.trimmed().startsWith(QLatin1String("object "), Qt::CaseInsensitive);
}

} // namespace

QMimeData* objectTransferData(const QList<QWidget*>& objects)
{
    TBlockWriteSettings settings;
    QString text;
    TPictureFiles pictures;
    for (QWidget* object : objects) {
        TWrittenBlocks written = objectBlockText(*object, settings);
        // An object that yields no text is left out, pictures included.
        if (written.text.isEmpty())
            continue;
        text += written.text + QStringLiteral("\r\n");
        for (TPictureFile& picture : written.pictures)
            pictures.push_back(std::move(picture));
    }
    QByteArray packed;
    QDataStream stream(&packed, QIODevice::WriteOnly);
    stream << transferVersion << text << quint32(pictures.size());
    for (const TPictureFile& picture : pictures)
        stream << picture.storedPath << picture.bytes;
    auto* data = new QMimeData;
    data->setData(QLatin1String(objectBlocksMimeType), packed);
    data->setText(text);
    return data;
}

void putObjectsOnSystemClipboard(const QList<QWidget*>& objects)
{
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard)
        return;
    QMimeData* data = objectTransferData(objects);
    data->setData(QLatin1String(originMimeType), thisDesigner());
    // The clipboard takes ownership of the data.
    clipboard->setMimeData(data);
}

bool mayHoldObjects(const QMimeData* data)
{
    return data && (data->hasFormat(QLatin1String(objectBlocksMimeType)) ||
                    (data->hasText() && looksLikeBlocks(data->text())));
}

bool offersObjectsFromElsewhere(const QMimeData* data)
{
    // Data without an origin mark gives an empty array here, which differs from the UUID, so plain
    // block text from another program counts as foreign. A null pointer stops at the first test.
    return mayHoldObjects(data) && data->data(QLatin1String(originMimeType)) != thisDesigner();
}

QList<QWidget*> readTransferredObjects(const QMimeData* data, QWidget& scratch)
{
    const TProjectError refused(
        QStringLiteral("The clipboard holds no objects that can be pasted."));
    if (!mayHoldObjects(data))
        throw refused;
    QString text;
    TPictureFiles pictures;
    QTemporaryDir pictureFolder;
    if (data->hasFormat(QLatin1String(objectBlocksMimeType))) {
        QDataStream stream(data->data(QLatin1String(objectBlocksMimeType)));
        quint32 version = 0;
        quint32 count = 0;
        stream >> version >> text >> count;
        // The stream status ends the loop, so a count larger than the data holds does not run on
        // past the end.
        for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            TPictureFile picture;
            stream >> picture.storedPath >> picture.bytes;
            picture.path = resolveStoredPath(pictureFolder.path(), picture.storedPath);
            pictures.push_back(std::move(picture));
        }
        // Tested before writePictureFiles(), so refused data puts no picture on disk.
        if (version != transferVersion || stream.status() != QDataStream::Ok)
            throw refused;
    } else {
        text = data->text();
    }
    TBlockReadSettings settings;
    settings.reader = TBlockReader::Designer;
    settings.pictureFolder = pictureFolder.path();
    TCollectingSink sink;
    // Read onto a window of our own: a fault half way leaves nothing behind.
    QWidget reading;
    try {
        writePictureFiles(pictures);
        readPageObjects(text.split(QRegularExpression(QStringLiteral("\r?\n"))), reading, settings,
                        sink);
    } catch (const TDfmError& error) {
        throw TProjectError(
            QStringLiteral("The clipboard's objects cannot be pasted: %1").arg(error.describe()));
    }
    QList<QWidget*> read;
    for (QWidget* object : sink.objects)
        if (kindOf(*object) != kindNone)
            read.append(object);
    if (read.isEmpty())
        throw refused;
    // Moved only after the whole read succeeded. Objects of no known kind stay children of the
    // local window and are destroyed with it.
    for (QWidget* object : read)
        object->setParent(&scratch);
    return read;
}
