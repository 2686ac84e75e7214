#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

// A picture property's graphic: one of the six graphic classes (TBitmap,
// TJPEGImage, TIcon, TMetafile, TGIFImage, TPNGObject) by class name, with its
// encoded file bytes kept exactly as read, so that saving writes them back
// byte for byte, plus the decoded image for drawing. Metafiles, and files of a
// known class that Qt cannot decode, are drawn as a placeholder (a light grey
// box with a diagonal cross).
class TPicture {
public:
    TPicture() = default; // the empty picture

    // True for the empty picture and for a graphic without bytes (a TBitmap
    // whose stored length is 0).
    bool isEmpty() const { return m_bytes.isEmpty(); }
    QString className() const { return m_className; }
    QByteArray fileBytes() const { return m_bytes; }
    const QImage& image() const { return m_image; }
    // True when image() is the placeholder rather than the decoded picture.
    bool isPlaceholder() const { return m_placeholder; }

    // A picture file; the class comes from the content's signature (BMP, JPEG,
    // ICO or CUR, GIF, PNG, enhanced metafile, placeable Windows metafile).
    static std::optional<TPicture> fromFileBytes(const QByteArray& bytes, QString* error);
    static std::optional<TPicture> fromFile(const QString& path, QString* error);
    // A picture made in the program: encoded as PNG, class TPNGObject. A null
    // image gives the empty picture.
    static TPicture fromImage(const QImage& image);

    // The "Data" of a picture property in component text: one byte N, N
    // characters of the class name, then the graphic in the layout of its class.
    QByteArray toStreamData() const;
    static std::optional<TPicture> fromStreamData(const QByteArray& data, QString* error);

    friend bool operator==(const TPicture& a, const TPicture& b)
    {
        return a.m_className == b.m_className && a.m_bytes == b.m_bytes;
    }

private:
    TPicture(const QString& className, const QByteArray& bytes);

    QString m_className;
    QByteArray m_bytes;
    QImage m_image;
    bool m_placeholder = false;
};
