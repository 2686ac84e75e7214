#pragma once

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <vector>

// A temporary folder holding solid-colour pictures made for one test.
class TPictureFolder {
public:
    struct Picture {
        const char* name;
        QColor colour;
    };

    explicit TPictureFolder(const std::vector<Picture>& pictures)
    {
        for (const Picture& picture : pictures) {
            QImage image(16, 12, QImage::Format_RGB32);
            image.fill(picture.colour);
            image.save(m_dir.filePath(QString::fromLatin1(picture.name)));
        }
    }

    // a.png red, b.png green, c.png blue.
    static std::vector<Picture> threeColours()
    {
        return {{"a.png", Qt::red}, {"b.png", Qt::green}, {"c.png", Qt::blue}};
    }

    QString path() const { return m_dir.path(); }
    // The folder with a trailing separator, as the show keeps it.
    QString folder() const { return m_dir.path() + u'/'; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
