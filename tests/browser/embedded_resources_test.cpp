/*
 * Checks which pictures a page in the disc folder may load, and that a local page is really
 * painted. The picture tests open a page and then ask the text document for the image by its
 * address: a size shows that it was loaded, a null image that it was kept out. The picture in the
 * disc folder is 8 by 6 pixels and the ones outside are 4 by 4, so they cannot be taken for each
 * other.
 */
#include "browser_fixture.h"

#include <QFile>
#include <QImage>

namespace {

class EmbeddedResourceTest : public BrowserTest {
protected:
    QImage embedded(const QUrl& resource) const
    {
        // A resource that holds no image converts to a null QImage.
        return view().document()->resource(QTextDocument::ImageResource, resource).value<QImage>();
    }
};

TEST_F(EmbeddedResourceTest, LocalPageEmbedsOnlyFilesOfTheDiscFolder)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("outside.png"));
    QImage(4, 4, QImage::Format_RGB32).save(outside);
    writeFile(QStringLiteral("sub/pictures.html"), "<img src=\"../docs/picture.png\"><img src=\"" +
                                                       QUrl::fromLocalFile(outside).toEncoded() +
                                                       "\">");
    openByStyle(QStringLiteral("File"), QStringLiteral("\\sub\\pictures.html"));
    // The inner picture has to load, or the null image below would say nothing about the outer
    // one.
    EXPECT_EQ(embedded(local(QStringLiteral("docs/picture.png"))).size(), QSize(8, 6));
    EXPECT_TRUE(embedded(QUrl::fromLocalFile(outside)).isNull());
}

TEST_F(EmbeddedResourceTest, ALinkInTheDiscFolderEmbedsNothingFromOutside)
{
    QTemporaryDir elsewhere;
    QImage(4, 4, QImage::Format_RGB32).save(elsewhere.filePath(QStringLiteral("outside.png")));
    // Through this link the address lies in the disc folder while the file it reaches does not.
    ASSERT_TRUE(QFile::link(elsewhere.path(), m_disc.filePath(QStringLiteral("docs/away"))));
    writeFile(QStringLiteral("sub/pictures.html"),
              "<img src=\"../docs/picture.png\"><img src=\"../docs/away/outside.png\">");
    openByStyle(QStringLiteral("File"), QStringLiteral("\\sub\\pictures.html"));
    EXPECT_EQ(embedded(local(QStringLiteral("docs/picture.png"))).size(), QSize(8, 6));
    EXPECT_TRUE(embedded(local(QStringLiteral("docs/away/outside.png"))).isNull());
}

TEST_F(EmbeddedResourceTest, PictureFileIsShownOnAPageOfItsOwn)
{
    openByStyle(QStringLiteral("File"), QStringLiteral("\\docs\\picture.png"));
    EXPECT_EQ(embedded(local(QStringLiteral("docs/picture.png"))).size(), QSize(8, 6));
    EXPECT_FALSE(shownText().contains(u"cannot be shown"));
}

TEST_F(EmbeddedResourceTest, LocalPageIsPainted)
{
    openByStyle(QStringLiteral("File"), QStringLiteral("\\index.html"));
    const QImage grab = m_browser.grab().toImage();
    // Links are painted in the palette's link colour.
    const QRgb link = view().palette().color(QPalette::Link).rgb();
    // One pixel of exactly the link colour is enough, and both loops end there.
    bool linkPainted = false;
    for (int y = 0; y < grab.height() && !linkPainted; ++y)
        for (int x = 0; x < grab.width() && !linkPainted; ++x)
            linkPainted = grab.pixel(x, y) == link;
    EXPECT_TRUE(linkPainted);
    // With the variable unset or empty, nothing is saved.
    const QByteArray saveTo = qgetenv("QUILL_BROWSER_GRAB");
    if (!saveTo.isEmpty())
        grab.save(QString::fromLocal8Bit(saveTo));
}

} // namespace
