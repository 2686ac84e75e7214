/*
 * Tests reading and writing whole object blocks, from page text to widgets and back. Text is split
 * into lines and read into a page, and a sink receives the back image, the page icon and the other
 * objects through separate calls. Writing returns text together with picture files, which reach
 * the disk only through writePictureFiles. Around this path the tests cover faulty values, older
 * pages, dropped templates, and the differences between designer and player.
 */
#include "controls/picture_control.h"
#include "objects/browser_objects.h"
#include "objects/button_object.h"
#include "objects/component_text.h"
#include "objects/flash_objects.h"
#include "objects/label_object.h"
#include "objects/memo_object.h"
#include "objects/object_blocks.h"
#include "objects/object_kinds.h"
#include "objects/scroll_text_object.h"
#include "objects/text_object.h"
#include "platform/string_list_text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// A file that can't be opened is reported but does not stop the test; the caller then gets empty
// text.
QString fixtureText(const QString& name)
{
    QFile file(QStringLiteral(QUILL_FIXTURES "/blocks/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

QStringList fixtureLines(const QString& name)
{
    return splitLines(fixtureText(name));
}

// Encodes a small one-colour image in the given format. A format that Qt can't write is reported
// by its name and leaves no usable bytes.
QByteArray encoded(const char* format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// Creates the folders on the way to the file. A fatal failure in here leaves only this helper, and
// the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// An unreadable file gives empty bytes, so a comparison with real picture bytes fails for a file
// that was not written.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture files page_every_kind.txt names, of all six graphic classes.
std::vector<std::pair<QString, QByteArray>> pageEveryKindPictures()
{
    // Qt's image writers handle neither GIF nor metafiles, so these two pictures are given as
    // bytes while the others are encoded on the spot.
    const QByteArray gif = QByteArray::fromHex("4749463839610100010080000"
                                               "0ff0000000000"
                                               "2c000000000100010000"
                                               "02024401003b");
    const QByteArray placeableMetafile =
        QByteArray::fromHex("d7cdc69a000000000000c003e001a0050000000091500100090000030c000000"
                            "0000030000000000030000000000");
    return {
        {"Page1Memo1.png", encoded("PNG")},          {"Page1RichText1.bmp", encoded("BMP")},
        {"Page1ScrollText1B.jpeg", encoded("JPEG")}, {"Page1ScrollText1T.gif", gif},
        {"Page1ScrollText1G.ico", encoded("ICO")},   {"Page1MediaPlayer1.wmf", placeableMetafile},
        {"Page1SlideShow1.png", encoded("PNG")},
    };
}

QString imagesFolder(const QTemporaryDir& base)
{
    return base.filePath(QStringLiteral("AutoRunSrc/Images"));
}

// Keeps what the reader hands over; the page's two picture controls are put
// back on the page as the designer shows them.
class PageSink : public TObjectReadSink {
public:
    explicit PageSink(QWidget& page)
        : m_page(page)
    {
    }

    // The image is passed by reference and stays the reader's, so a copy is made through its
    // component text. release() gives up the unique_ptr just as setParent() makes the page the
    // owner; keeping both would delete the copy twice.
    void backImageRead(TImage& backImage) override
    {
        readComponentText(writeComponentText(backImage)).release()->setParent(&m_page);
        ++backImages;
    }
    // Only the picture arrives, not a control. A holder with the name used by the icon's block has
    // to be built, or the page would be written back without that block.
    void pageIconRead(const TPicture& icon) override
    {
        auto* holder = new TImage(&m_page);
        holder->setObjectName(QStringLiteral("PageIconImage"));
        holder->Picture = icon;
        holder->resize(32, 32);
        icons.push_back(icon);
    }
    void objectRead(QWidget& object) override { objects.push_back(&object); }

    int backImages = 0;
    std::vector<TPicture> icons;
    std::vector<QWidget*> objects;

private:
    // Borrowed: the page must outlive the sink, which the tests ensure by declaring the page
    // first.
    QWidget& m_page;
};

// Leaves the other settings at their defaults, so a test changes just the field it is about.
TBlockReadSettings readSettings(TBlockReader reader, const QString& pictureFolder = {})
{
    TBlockReadSettings settings;
    settings.reader = reader;
    settings.pictureFolder = pictureFolder;
    return settings;
}

// Looks at direct children only, so a widget of the same name inside another object can't be
// returned. Gives null when there is no match.
template <class T> T* objectNamed(QWidget& page, const QString& name)
{
    return page.findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

TEST(ObjectBlocks, APageOfEveryKindWritesBackByteForByteWithItsPictures)
{
    // Reading and writing use separate folders. A picture found in the target can therefore only
    // come from the write, not from the files laid out for reading.
    QTemporaryDir source;
    QTemporaryDir target;
    // Made once: Qt's icon writer leaves padding bytes unset.
    const auto pictures = pageEveryKindPictures();
    for (const auto& [name, bytes] : pictures)
        writeFile(QDir(imagesFolder(source)).filePath(name), bytes);
    const QString text = fixtureText("page_every_kind.txt");

    QWidget page;
    PageSink sink(page);
    readPageObjects(splitLines(text), page, readSettings(TBlockReader::Designer, source.path()),
                    sink);

    EXPECT_EQ(sink.backImages, 1);
    ASSERT_EQ(sink.icons.size(), 1u);
    EXPECT_EQ(sink.icons.front().className(), QStringLiteral("TIcon"));
    std::set<int> kinds;
    for (QWidget* object : sink.objects) {
        // The page owns the objects that the sink holds as bare pointers.
        EXPECT_EQ(object->parentWidget(), &page);
        EXPECT_FALSE(object->isHidden()) << object->objectName().toStdString();
        kinds.insert(kindOf(*object));
    }
    // The set counts distinct kinds, so a repeated kind can't make up for a missing one. The back
    // image and the page icon are not among them, since they arrive through the sink's other
    // calls.
    EXPECT_EQ(kinds.size(), 19u) << "every object kind once";
    auto* scroll = objectNamed<TMScrollText>(page, "ScrollText1");
    ASSERT_TRUE(scroll);
    // The stored path is kept beside the loaded picture, in the form it has in the text.
    EXPECT_EQ(scroll->BackGroundS, QStringLiteral("\\AutoRunSrc\\Images\\Page1ScrollText1B.jpeg"));
    EXPECT_EQ(scroll->Effect.FontEffect.Texture.Picture.className(), QStringLiteral("TGIFImage"));

    TBlockWriteSettings write;
    write.baseFolder = target.path();
    write.prefix = QStringLiteral("Page1");
    // The prefix has to be the one used in the fixture, because picture names are built from it:
    // "Page1" + "Memo1" gives Page1Memo1.png. Any other prefix would change both the text and the
    // file names.
    const TWrittenBlocks written = pageObjectsText(page, write);
    EXPECT_EQ(written.text.toStdString(), text.toStdString());
    writePictureFiles(written.pictures);
    // Comparing the stored bytes proves that the pictures were passed through and not encoded
    // again, which could give different bytes for the same image.
    for (const auto& [name, bytes] : pictures)
        EXPECT_EQ(readFile(QDir(imagesFolder(target)).filePath(name)), bytes) << name.toStdString();
}

TEST(ObjectBlocks, ACaptionOfBlanksTravelsAsOneBlankAndComesBackEmpty)
{
    QWidget page;
    auto* label = new TMLabel(&page);
    label->setObjectName("Label1");
    label->setCaption("   ");
    label->CaptionBack = "   ";
    // Writing also changes the object: a caption of three blanks becomes one blank in the text,
    // and the label itself is left with an empty caption.
    const QString block = objectBlockText(*label, {}).text;
    EXPECT_TRUE(block.contains("\r\n  Caption = ' '\r\n")) << block.toStdString();
    EXPECT_TRUE(block.endsWith("\r\nend"));
    EXPECT_EQ(label->Caption(), QString());

    QWidget readPage;
    PageSink sink(readPage);
    readPageObjects(splitLines(block), readPage, readSettings(TBlockReader::Player), sink);
    ASSERT_EQ(sink.objects.size(), 1u);
    auto& read = dynamic_cast<TMLabel&>(*sink.objects.front());
    EXPECT_EQ(read.Caption(), QString());
    // CaptionBack follows the caption: it too comes back empty and not as the single blank in the
    // text.
    EXPECT_EQ(read.CaptionBack, QString());

    // The whole text of a Text object is its caption.
    auto* text = new TMText(&page);
    text->setObjectName("Text1");
    // A blank line and an empty line together count as blank text. They shrink to a single ' ' in
    // the written list, and the object's own lines are cleared.
    text->Text.Lines = QStringList{"  ", ""};
    EXPECT_TRUE(objectBlockText(*text, {}).text.contains("\r\n    ' ')\r\n"));
    EXPECT_TRUE(text->Text.Lines.isEmpty());
}

TEST(ObjectBlocks, ObjectTemplatesWriteEmptyCaptionsAndPlainPictures)
{
    TBlockWriteSettings objectTemplate;
    objectTemplate.objectTemplate = true;
    TMButton button;
    button.setObjectName("Button1");
    button.setCaption(QString());
    // In a template an empty caption leaves no line at all, unlike the blank caption of a page
    // object, which is written as ' '.
    EXPECT_FALSE(objectBlockText(button, objectTemplate).text.contains("Caption"));

    TImage picture;
    picture.setObjectName("Image7");
    // The same image gives a block as a template but nothing with page settings; on a page the
    // name BackImage makes the difference.
    EXPECT_TRUE(objectBlockText(picture, objectTemplate).text.startsWith("object Image7: TImage\r\n"));
    EXPECT_TRUE(objectBlockText(picture, {}).text.isEmpty());
    picture.setObjectName("BackImage");
    EXPECT_TRUE(objectBlockText(picture, {}).text.startsWith("object BackImage: TImage\r\n"));

    // A widget that is none of the object kinds gives empty text and no error.
    QWidget notAnObject;
    EXPECT_TRUE(objectBlockText(notAnObject, objectTemplate).text.isEmpty());
}

TEST(ObjectBlocks, OnlyUnindentedObjectAndEndLinesFrameBlocks)
{
    QWidget page;
    PageSink sink(page);
    readPageObjects(fixtureLines("framing_stray_lines.txt"), page,
                    readSettings(TBlockReader::Player), sink);
    ASSERT_EQ(sink.objects.size(), 2u);
    auto& memo = dynamic_cast<TMMemo&>(*sink.objects[0]);
    EXPECT_EQ(memo.objectName(), QStringLiteral("Memo2"));
    // The indented "end" is part of the memo's text and keeps its blanks. Had it closed the block,
    // the line would be missing.
    EXPECT_EQ(memo.Lines, QStringList{"  end is indented here"});
    auto& label = dynamic_cast<TMLabel&>(*sink.objects[1]);
    EXPECT_EQ(label.Caption(), QStringLiteral("Second"));
    EXPECT_EQ(label.x(), 3);
}

TEST(ObjectBlocks, OlderPagesLoseNoneViewersAndNameTheirComments)
{
    struct Case {
        TBlockReader reader;
        bool upgrade;
    };
    // The designer and the player run with upgrading on, the page template reader with it off, so
    // the last case shows the values as they are stored.
    for (const Case& c : {Case{TBlockReader::Designer, true}, Case{TBlockReader::Player, true},
                          Case{TBlockReader::PageTemplate, false}}) {
        QWidget page;
        PageSink sink(page);
        TBlockReadSettings settings = readSettings(c.reader);
        settings.upgrade = c.upgrade;
        // The stored event assignments would not read as component text.
        ASSERT_NO_THROW(
            readPageObjects(fixtureLines("old_version_page.txt"), page, settings, sink));
        ASSERT_EQ(sink.objects.size(), 3u);
        auto& memo = dynamic_cast<TMMemo&>(*sink.objects[0]);
        auto& button = dynamic_cast<TMButton&>(*sink.objects[1]);
        auto& flash = dynamic_cast<TMPFlash&>(*sink.objects[2]);
        // Upgrading turns the viewer name "None" into an empty string; without it the word stays.
        const QString none = c.upgrade ? QString() : QStringLiteral("None");
        EXPECT_EQ(memo.comments.CommentViewer, none);
        EXPECT_EQ(memo.comments.GraphicCommentViewer, none);
        EXPECT_EQ(button.comments.CommentViewer, none);
        // A real viewer name is kept in all three cases, so only the exact word "None" is cleared.
        EXPECT_EQ(button.comments.GraphicCommentViewer, QStringLiteral("Viewer2"));
        // Upgrading also overrides a stored comment name: "SomethingElse" becomes "OldMemo" and
        // "Stale" becomes "OldButton". The Flash object's name was empty and is filled in.
        EXPECT_EQ(memo.CommentName, c.upgrade ? "OldMemo" : "SomethingElse");
        EXPECT_EQ(button.CommentName, c.upgrade ? "OldButton" : "Stale");
        EXPECT_EQ(flash.CommentName, c.upgrade ? "OldFlash" : "");
    }
}

TEST(ObjectBlocks, AMalformedIntegerNamesBlockKeyAndLine)
{
    QWidget page;
    PageSink sink(page);
    try {
        readPageObjects(fixtureLines("malformed_integer.txt"), page,
                        readSettings(TBlockReader::Player), sink);
        // FAIL leaves the test at once, so the checks after the handler run only when the error
        // was thrown.
        FAIL() << "no error";
    } catch (const TDfmError& error) {
        EXPECT_EQ(error.message().toStdString(),
                  "block 3 (Memo3: TMMemo), key Left: 'abc' is not a number");
        // Block numbers count from 1, while the line belongs to the whole text and not to the
        // block.
        EXPECT_EQ(error.line(), 11);
    }
    // The blocks before the fault were read; the faulty one left nothing.
    EXPECT_EQ(sink.objects.size(), 2u);
    EXPECT_EQ(page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 2);
}

TEST(ObjectBlocks, MalformedValuesAndComponentTextRaiseWithTheBlock)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"object M : TMMemo\n  F.Color = red\nend",
         "block 1 (M: TMMemo), key F.Color: 'red' is not a number"},
        {"object S : TMSlideShow\n  BC = greenish\nend",
         "block 1 (S: TMSlideShow), key BC: 'greenish' is not a colour"},
        {"object T : TMScrollText\n  E.S.X = 1.5\nend",
         "block 1 (T: TMScrollText), key E.S.X: '1.5' is not a number"},
        {"object B : TMPHtml\n  Width = \nend",
         "block 1 (B: TMPHtml), key Width: '' is not a number"},
    };
    for (const auto& c : cases) {
        QWidget page;
        PageSink sink(page);
        try {
            readPageObjects(splitLines(c.text), page, readSettings(TBlockReader::Player), sink);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const TDfmError& error) {
            EXPECT_EQ(error.message().toStdString(), c.message);
            EXPECT_EQ(error.line(), 2);
        }
    }

    QWidget page;
    PageSink sink(page);
    // "L1: TMLabel", with no blank before the colon, marks a block of component text, whereas the
    // keyed blocks above are headed "M : TMMemo". Its parser's error must still be given the
    // block's label and the line within the page.
    const QStringList unreadable{"object L1: TMLabel", "  Left = 4", "  Width = 'wide'", "end"};
    try {
        readPageObjects(unreadable, page, readSettings(TBlockReader::Designer), sink);
        FAIL() << "no error";
    } catch (const TDfmError& error) {
        // Only the start of the message is compared, since the rest is worded by the component
        // text parser.
        EXPECT_TRUE(error.message().startsWith("block 1 (L1: TMLabel), "))
            << error.describe().toStdString();
        EXPECT_EQ(error.line(), 3);
    }
}

TEST(ObjectBlocks, BooleansAndEnumerationsFallBackInsteadOfFailing)
{
    QWidget page;
    PageSink sink(page);
    // Each value is unknown or misspelled for its key and ends in a fixed fallback: "yes" becomes
    // false, "Diagonal" becomes gsLeftToRight and "middle" becomes alignment 0. Numbers and
    // colours raise an error instead.
    const QStringList lines{
        "object T : TMScrollText", "  WO = yes",         "  Q =Best",     "  E.BGM = Fit",
        "  E.T.M = Fit",           "  E.G.T = Diagonal", "  AL = middle", "end"};
    ASSERT_NO_THROW(readPageObjects(lines, page, readSettings(TBlockReader::Player), sink));
    auto& text = dynamic_cast<TMScrollText&>(*sink.objects.front());
    EXPECT_FALSE(text.WordWrap);
    EXPECT_EQ(text.Quality, aqNone);
    EXPECT_EQ(text.Effect.BackGroundMode, bmCenter);
    EXPECT_EQ(text.Effect.FontEffect.Texture.Mode, tmTiled);
    EXPECT_EQ(text.Effect.FontEffect.Gradual.Style, gsLeftToRight);
    EXPECT_EQ(text.Alignment, 0);
}

TEST(ObjectBlocks, TheDesignerSkipsRealBrowserBlocksThePlayerReadsThem)
{
    // The block is component text for the real browser control. The designer passes over it
    // without raising an error, so only the number of objects tells the readers apart.
    const QStringList lines{"object Html1: TMHtml", "  Files = 'http://example.org/'", "end"};
    for (const auto& [reader, read] :
         {std::pair{TBlockReader::Designer, false}, std::pair{TBlockReader::Player, true}}) {
        QWidget page;
        PageSink sink(page);
        readPageObjects(lines, page, readSettings(reader), sink);
        EXPECT_EQ(sink.objects.size(), read ? 1u : 0u);
    }
}

TEST(ObjectBlocks, AnEmptyPageIconIsNotHandedOver)
{
    QWidget page;
    PageSink sink(page);
    readPageObjects({"object PageIconImage: TImage", "end"}, page,
                    readSettings(TBlockReader::Player), sink);
    EXPECT_TRUE(sink.icons.empty());
    EXPECT_TRUE(sink.objects.empty());
    // The search includes nested children, so a control made while reading the icon's block and
    // left on the page would be found.
    EXPECT_TRUE(page.findChildren<QWidget*>().isEmpty());
}

// Without the real control the player says what is missing; the designer
// shows what the object plays.
TEST(ObjectBlocks, EmbeddedControlsOrTheirPlaceholders)
{
    const QStringList flashBlock{"object Flash1 : TMPFlash", "  Name = Flash1",
                                 "  Movie = \\Movies\\intro.swf", "  Loop = False", "end"};
    const QStringList browserBlock{"object Browser1 : TMPHtml", "  Name = Browser1",
                                   "  Files = http://example.org/", "  Style = File", "end"};
    struct Case {
        bool real;
        bool canCreate;
        const char* flashCaption; // null: the real control
        const char* browserCaption;
    };
    // With real controls off, the placeholders show the movie path and the address. With them on
    // but not creatable, they show a request to install. With them on and available, null captions
    // select the checks on the real classes.
    const Case cases[] = {
        {false, true, "\\Movies\\intro.swf", "http://example.org/"},
        {true, false, "Please install Flash.", "Please Install Internet Explorer 6 or later. "},
        {true, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        QWidget page;
        PageSink sink(page);
        TBlockReadSettings settings = readSettings(TBlockReader::Player, "/disc");
        settings.realEmbeddedControls = c.real;
        if (!c.canCreate) {
            // Factories returning null stand for a machine without the control; otherwise the
            // default factories stay in place.
            settings.makeFlash = [] { return nullptr; };
            settings.makeBrowser = [] { return nullptr; };
        }
        readPageObjects(flashBlock + browserBlock, page, settings, sink);
        ASSERT_EQ(sink.objects.size(), 2u);
        if (c.flashCaption) {
            auto& flash = dynamic_cast<TMPFlash&>(*sink.objects[0]);
            EXPECT_EQ(flash.Caption().toStdString(), c.flashCaption);
            // The placeholder keeps the block's other settings, such as Loop = False, not just the
            // caption.
            EXPECT_EQ(flash.Color, clWhite);
            EXPECT_FALSE(flash.Loop);
            auto& browser = dynamic_cast<TMPHtml&>(*sink.objects[1]);
            EXPECT_EQ(browser.Caption().toStdString(), c.browserCaption);
            EXPECT_EQ(browser.Style, QStringLiteral("File"));
        } else {
            auto& flash = dynamic_cast<TMFlash&>(*sink.objects[0]);
            // The real control needs a usable path, so the picture folder is put in front and
            // backslashes become slashes: "/disc" and "\Movies\intro.swf" give
            // "/disc/Movies/intro.swf". The web address below is passed on unchanged.
            EXPECT_EQ(flash.Movie, QStringLiteral("/disc/Movies/intro.swf"));
            EXPECT_FALSE(flash.Loop);
            auto& browser = dynamic_cast<TMHtml&>(*sink.objects[1]);
            EXPECT_EQ(browser.Files, QStringLiteral("http://example.org/"));
            EXPECT_EQ(browser.Style, QStringLiteral("File"));
            EXPECT_EQ(browser.objectName(), QStringLiteral("Browser1"));
        }
    }
}

TEST(ObjectBlocks, ADroppedTemplateTakesThePointButNoName)
{
    // Whether the drop point wins depends on the kind. The memo and the label go to (8, 16)
    // despite their stored 50 and 60, while the media player's own L and T take precedence one by
    // one: with L = 50 and no T it lands at (50, 16). The lowercase class name is accepted too,
    // and the event assignments cause no error.
    const struct {
        QStringList lines;
        QPoint expected;
    } cases[] = {
        {{"object Memo4 : TMMemo", "  Name = Memo4", "  Left = 50", "  Top = 60", "  OnEnter = x",
          "end"},
         {8, 16}},
        {{"object Player4 : tmmediaplayer", "  N = Player4", "  L = 50", "  T = 60", "end"},
         {50, 60}},
        {{"object Player5 : TMMediaPlayer", "  N = Player5", "  L = 50", "end"}, {50, 16}},
        {{"object Label4: TMLabel", "  Left = 50", "  Top = 60", "  OnClick = Label4Click", "end"},
         {8, 16}},
    };
    for (const auto& c : cases) {
        QWidget page;
        QWidget* object =
            readDroppedObject(c.lines, page, {8, 16}, readSettings(TBlockReader::Designer));
        ASSERT_TRUE(object) << c.lines.front().toStdString();
        EXPECT_EQ(object->parentWidget(), &page);
        // The stored name is dropped, because the same template can be placed on a page more than
        // once.
        EXPECT_EQ(object->objectName(), QString()) << c.lines.front().toStdString();
        EXPECT_EQ(object->pos(), c.expected) << c.lines.front().toStdString();
        EXPECT_NE(kindOf(*object), kindNone);
    }
}

TEST(ObjectBlocks, AScrollTextTemplateKeepsItsEffectPicturesBesideItself)
{
    // Two separate folders, so that each picture is found only if it was written to the right one.
    QTemporaryDir base;
    QTemporaryDir group;
    TMScrollText text;
    text.setObjectName("ScrollText3");
    // Three different formats give each picture its own extension, so swapped pictures would show
    // in the text as well as in the files.
    text.Effect.BackGround = *TPicture::fromFileBytes(encoded("PNG"), nullptr);
    text.Effect.FontEffect.Texture.Picture = *TPicture::fromFileBytes(encoded("BMP"), nullptr);
    text.comments.GraphicComment = *TPicture::fromFileBytes(encoded("JPEG"), nullptr);
    text.Lines = QStringList{"Hello"};

    TBlockWriteSettings write;
    write.baseFolder = base.path();
    write.objectTemplate = true;
    write.templateFolder = group.path();
    // Writing the block also stores the new path in the object's BackGroundS, which is checked
    // below. The picture files do not exist until writePictureFiles is called.
    const TWrittenBlocks written = objectBlockText(text, write);
    const QString block = written.text;
    writePictureFiles(written.pictures);
    EXPECT_TRUE(block.contains("\r\n  E.BG = \\Images\\ScrollText3B.png\r\n"));
    EXPECT_TRUE(block.contains("\r\n  E.T.T = \\Images\\ScrollText3T.bmp\r\n"));
    EXPECT_TRUE(
        block.contains("\r\n  GraphicComment = \\AutoRunSrc\\Images\\ScrollText3.jpeg\r\n"));
    EXPECT_EQ(text.BackGroundS, QStringLiteral("\\Images\\ScrollText3B.png"));
    EXPECT_TRUE(QFile::exists(group.filePath("Images/ScrollText3B.png")));
    EXPECT_TRUE(QFile::exists(group.filePath("Images/ScrollText3T.bmp")));
    EXPECT_TRUE(QFile::exists(base.filePath("AutoRunSrc/Images/ScrollText3.jpeg")));

    TBlockReadSettings read = readSettings(TBlockReader::Designer, base.path());
    // Reading needs both folders: the two effect pictures are looked up beside the template, the
    // comment picture under the base folder.
    read.templateGroupFolder = group.path();
    QWidget page;
    auto& dropped =
        dynamic_cast<TMScrollText&>(*readDroppedObject(splitLines(block), page, {}, read));
    // The pictures are compared with the originals still held by the source object, so this covers
    // both writing and loading the files.
    EXPECT_EQ(dropped.Effect.BackGround, text.Effect.BackGround);
    EXPECT_EQ(dropped.Effect.FontEffect.Texture.Picture, text.Effect.FontEffect.Texture.Picture);
    EXPECT_EQ(dropped.comments.GraphicComment, text.comments.GraphicComment);
    EXPECT_EQ(dropped.TexturePicS, QStringLiteral("\\Images\\ScrollText3T.bmp"));
}

TEST(ObjectBlocks, AScrollTextScrollsOnlyInThePlayer)
{
    const QStringList lines{"object S : TMScrollText", "  SCT = 3", "end"};
    for (const auto& [reader, scrolls] :
         {std::pair{TBlockReader::Player, true}, std::pair{TBlockReader::Designer, false}}) {
        QWidget page;
        PageSink sink(page);
        readPageObjects(lines, page, readSettings(reader), sink);
        auto& text = dynamic_cast<TMScrollText&>(*sink.objects.front());
        // The designer keeps the stored step in DStep, so the setting isn't lost when the page is
        // written, but its ScrollStep stays 0 and the text stands still.
        EXPECT_EQ(text.DStep, 3);
        // The flag reads contrary to its name: it is true in the player, where the text moves, and
        // false in the designer.
        EXPECT_EQ(text.design.DDesign, scrolls);
        EXPECT_EQ(text.ScrollStep, scrolls ? 3 : 0);
    }
}

} // namespace
