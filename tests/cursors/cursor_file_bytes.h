#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// A square picture of one colour.
QImage solidImage(int side, const QColor& colour);

// An ".ico" file image of the picture.
QByteArray iconFileBytes(const QImage& image);

// A ".cur" file image of the picture, with the hotspot in its directory entry.
QByteArray cursorFileBytes(const QImage& image, QPoint hotspot);

// A RIFF chunk: id, little-endian length, data, padding to an even length.
QByteArray riffChunk(const char* id, const QByteArray& data);

// Little-endian 32-bit values laid end to end.
QByteArray le32Values(const std::vector<quint32>& values);

// What goes into an animated cursor file.
struct TAniContents {
    std::vector<QByteArray> frames; // icon or cursor file images
    quint32 stepCount = 0;          // 0: as many steps as frames
    quint32 defaultRate = 1;        // jiffies
    quint32 flags = 0x1;            // frames are icon images
    std::optional<std::vector<quint32>> rates;
    std::optional<std::vector<quint32>> sequence;
};

// The "anih" chunk of the contents.
QByteArray aniHeaderChunk(const TAniContents& contents);

// A whole RIFF "ACON" file of the contents.
QByteArray animatedCursorFileBytes(const TAniContents& contents);

// The form around chunks already made: "RIFF", length, "ACON", the chunks.
QByteArray aconForm(const QByteArray& chunks);

// Writes the bytes to the file and gives its path.
QString writeTestFile(const QString& folder, const QString& name, const QByteArray& bytes);
