/*
 * Checks the object template library from its name rules and picture scaling up to the menu
 * actions of a running form. Two plain tests call the free functions directly; the others share a
 * fixture that creates three group folders before the form starts. An object goes from the page
 * selection into files of the group shown on the strip, and dropTemplates() brings it back onto
 * the page. Storing leaves the undo stack alone, while a drop adds a step. Answers to dialogs and
 * questions must be queued before the action that opens them, and recorded messages add up until a
 * test clears them.
 */
#include "design_support/shipped_project_fixture.h"
#include "design_support/surface_fixture.h"

#include "controls/my_ascroll_text.h"
#include "controls/picture_control.h"
#include "design_core/designer_document.h"
#include "design_core/object_properties.h"
#include "design_surface/design_pages.h"
#include "design_surface/object_palette.h"
#include "design_templates/object_group_form.h"
#include "design_templates/object_template_library.h"
#include "design_templates/object_template_menu.h"
#include "design_templates/object_template_picture.h"
#include "design_templates/template_strip.h"
#include "objects/class_registry.h"
#include "objects/dfm_value.h"
#include "objects/object_blocks.h"
#include "objects/object_kinds.h"
#include "platform/colour.h"
#include "project/project_files.h"

#include <QAction>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QUndoStack>

namespace {

using Command = QAction* TObjectTemplateActions::*;
// A pointer to member names an action without needing a form, so these constants can exist before
// any fixture is set up. run() joins one with the form of the current test, and the item list test
// uses DeleteItem in the same way to compare actions.
constexpr Command InsertGroup = &TObjectTemplateActions::insertGroup;
constexpr Command DeleteGroup = &TObjectTemplateActions::deleteGroup;
constexpr Command AddBackImage = &TObjectTemplateActions::addBackImage;
constexpr Command AddSelectedObject = &TObjectTemplateActions::addSelectedObject;
constexpr Command DeleteItem = &TObjectTemplateActions::deleteItem;

// The format has no alpha channel, so a pixel read back compares equal to the opaque colour it was
// filled with. The fill is needed because a new QImage starts with undefined pixels.
QImage filled(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Creates the folder first, since QImage::save() does not make missing directories. The ASSERT
// leaves only this helper when it fails; the calling test goes on.
void writeBitmap(const QString& path, const QImage& image)
{
    QDir().mkpath(QFileInfo(path).path());
    // Library pictures have no file extension, so the format has to be named; QImage could not
    // derive it from a path such as ICONS/Label001.
    ASSERT_TRUE(image.save(path, "BMP"));
}

// The lines of an object's block that say how it looks and acts: its name,
// place and comment name are the page's business.
std::string settingLines(QWidget& object)
{
    TBlockWriteSettings settings;
    settings.objectTemplate = true;
    // Block text uses CRLF line ends. Splitting on both characters keeps a stray carriage return
    // out of the lines that are compared.
    QStringList lines = objectBlockText(object, settings).text.split("\r\n");
    // The two leading spaces tie the filter to the object's own properties. A Left or Top line
    // nested deeper has more indentation, does not match and stays in the comparison.
    lines.removeIf([](const QString& line) {
        return line.startsWith("object ") || line.startsWith("  Left =") ||
               line.startsWith("  Top =") || line.startsWith("  CommentName =");
    });
    // A std::string lets GoogleTest print both blocks as readable text when the comparison fails.
    return lines.join('\n').toStdString();
}

// Tests run against a real form whose message, dialog and shell services record calls and give
// prepared answers. The helpers look up the form and its strip at each call, so they are usable
// only after SetUp().
class ObjectTemplates : public TShippedSurfaceTest {
protected:
    void SetUp() override
    {
        // The folders are made before the base set-up because the tests read the tabs straight
        // away, without a refresh. They are created out of alphabetical order, so the first
        // listing test can tell sorting by name from order of creation.
        for (const char* group : {"Texts", "Buttons", "Media"})
            QDir(library()).mkpath(group);
        TShippedProjectTest::SetUp();
    }

    QString library() const { return m_folder.filePath("Option/Objects"); }
    QString group(const QString& name) const { return QDir(library()).filePath(name); }
    TTemplateStrip& strip() const { return m_form->templateStrip(); }
    // The strip has a single item list, which moves onto the page of the current tab. What this
    // returns therefore shows a different group's items after a tab change.
    QListWidget& items() const { return strip().itemList(); }
    QUndoStack& stack() const { return m_form->document().undoStack(); }
    void run(Command command) const { (m_form->actions().objectTemplateGroup.*command)->trigger(); }

    // Clears the old selection first so that exactly one item is selected afterwards. If the name
    // is missing or doubled, the ASSERT ends this helper with nothing selected, and the test
    // continues from there.
    void selectItem(const QString& name)
    {
        items().clearSelection();
        const QList<QListWidgetItem*> found = items().findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        found.front()->setSelected(true);
    }

    void answerGroupName(const QString& name)
    {
        // The answer runs later, when the insert action opens its dialog, so the name is captured
        // by value. accept() may refuse the text, which is why the dialog's own result is passed
        // on instead of a fixed Accepted.
        m_dialogs.answers.push_back([name](QDialog& dialog) {
            auto& form = dynamic_cast<TObjectGroupForm&>(dialog);
            form.nameEdit().setText(name);
            form.accept();
            return form.result();
        });
    }

    QStringList tabs() const
    {
        QStringList captions;
        for (int i = 0; i < strip().count(); ++i)
            captions += strip().tabText(i);
        return captions;
    }

    // Joins caption and text so that one comparison covers both. It lists what has been shown
    // since the start of the test or the last clear of m_messages.shown, not just the latest
    // message.
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& shown : m_messages.shown)
            texts += shown.caption + ": " + shown.text;
        return texts;
    }
};

TEST(ObjectTemplateNames, ItemNamesNumberTheKindAndGroupNamesStayInTheLibrary)
{
    EXPECT_EQ(nextTemplateItemName("Label", {}), "Label001");
    // The lowest gap wins, not the number after the highest: 001 and 003 are taken, so 002 is
    // next. Button002 does not block it because the kind is part of the name.
    EXPECT_EQ(nextTemplateItemName("Label", {"Label001", "Label003", "Button002"}), "Label002");
    QStringList all;
    for (int number = 1; number <= 999; ++number)
        all += QString("Bevel%1").arg(number, 3, 10, QChar('0'));
    // With Bevel001 to Bevel999 all taken there is no fourth digit; the bare kind comes back
    // instead.
    EXPECT_EQ(nextTemplateItemName("Bevel", all), "Bevel");

    // A group name becomes a folder below the library, so the empty name, both dot names and
    // anything with a slash or backslash must be refused. Two dots at the start are no reason by
    // themselves, as "..more" is an ordinary folder name.
    for (const char* refused : {"", ".", "..", "../Pages", "a/b", "a\\b", "..\\up"})
        EXPECT_FALSE(isPlainTemplateName(refused)) << refused;
    for (const char* kept : {"Frames", "My Buttons", "..more", "v1.2"})
        EXPECT_TRUE(isPlainTemplateName(kept)) << kept;
}

TEST(ObjectTemplatePictures, APaintingIsKeptWholeOrScaledDownAndCentredOnWhite)
{
    // A picture that fits is not enlarged. 20 x 10 on 64 x 48 leaves (64 - 20) / 2 = 22 columns
    // and (48 - 10) / 2 = 19 rows before it, so it covers columns 22 to 41 and rows 19 to 28. The
    // checks take two opposite corners and the pixels just outside.
    const QImage small = fitTemplatePicture(filled({20, 10}, Qt::red));
    EXPECT_EQ(small.size(), QSize(64, 48));
    EXPECT_EQ(small.pixelColor(22, 19), QColor(Qt::red));
    EXPECT_EQ(small.pixelColor(41, 28), QColor(Qt::red));
    EXPECT_EQ(small.pixelColor(21, 19), QColor(Qt::white));
    EXPECT_EQ(small.pixelColor(22, 29), QColor(Qt::white));

    // Wider than high: full width, the height kept in proportion (200 x 50 -> 64 x 16).
    const QImage wide = fitTemplatePicture(filled({200, 50}, Qt::blue));
    // 16 rows out of 48 leave 16 above and 16 below, so the blue band runs from row 16 to row 31
    // over the full width.
    EXPECT_EQ(wide.pixelColor(0, 16), QColor(Qt::blue));
    EXPECT_EQ(wide.pixelColor(63, 31), QColor(Qt::blue));
    EXPECT_EQ(wide.pixelColor(30, 15), QColor(Qt::white));
    EXPECT_EQ(wide.pixelColor(30, 32), QColor(Qt::white));

    // Higher than wide: full height (30 x 96 -> 15 x 48).
    const QImage high = fitTemplatePicture(filled({30, 96}, Qt::green));
    // 64 - 15 = 49 spare columns cannot be split evenly. The odd one goes to the left: the picture
    // covers columns 25 to 39, with 24 and 40 still white. Rounding the other way would break this
    // check.
    EXPECT_EQ(high.pixelColor(25, 0), QColor(Qt::green));
    EXPECT_EQ(high.pixelColor(24, 47), QColor(Qt::white));
    EXPECT_EQ(high.pixelColor(40, 47), QColor(Qt::white));
}

TEST_F(ObjectTemplates, GroupsAndItemsAreListedByNameWithTheirBitmapsOf64By48)
{
    EXPECT_EQ(tabs(), QStringList({"Buttons", "Media", "Texts"}));
    const QString texts = group("Texts");
    // The content does not matter for the listing, which goes by file names. The files are written
    // in mixed order, and the folders Images and ICONS beside them must not turn up as items.
    for (const char* item : {"Text001", "Label002", "ALabel001", "Label001"})
        writeFile(QDir(texts).filePath(item), "object");
    QDir(texts).mkpath("Images");
    writeBitmap(texts + "/ICONS/Label001", filled({64, 48}, Qt::red));
    writeBitmap(texts + "/ICONS/Label002", filled({64, 64}, Qt::red));
    ASSERT_TRUE(filled({64, 48}, Qt::red).save(texts + "/ICONS/Text001", "PNG"));

    // The items were written after the form started; switching to the Texts tab is what makes the
    // strip read them.
    strip().setCurrentIndex(2);
    EXPECT_EQ(strip().itemNames(), QStringList({"ALabel001", "Label001", "Label002", "Text001"}));
    EXPECT_EQ(items().parentWidget(), strip().widget(2));
    const auto hasPicture = [this](int row) { return !items().item(row)->icon().isNull(); };
    EXPECT_FALSE(hasPicture(0)); // no picture file
    EXPECT_TRUE(hasPicture(1));
    EXPECT_FALSE(hasPicture(2)); // 64 x 64
    EXPECT_FALSE(hasPicture(3)); // not a bitmap
    // Each item carries the full path of its template file as user data, so the file can be found
    // without knowing which group the item came from.
    EXPECT_EQ(items().item(1)->data(Qt::UserRole).toString(), QDir(texts).filePath("Label001"));
    EXPECT_FALSE(items().item(1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(items().item(1)->flags() & Qt::ItemIsDragEnabled);
    EXPECT_EQ(items().toolTip(), "Drag The Item To  The Current Page");
    ASSERT_EQ(items().actions().size(), 1);
    EXPECT_EQ(items().actions().front(), m_form->actions().objectTemplateGroup.*DeleteItem);
    EXPECT_EQ(items().actions().front()->text(), "Delete Template Group Item");

    strip().setCurrentIndex(0);
    EXPECT_TRUE(strip().itemNames().isEmpty());
}

TEST_F(ObjectTemplates, ItemNumbersAreReusedOnceTheirItemIsDeleted)
{
    // create() leaves the new label selected, and the strip starts on its first tab, Buttons.
    // Storing the same object twice is allowed and gives two numbered items.
    create(kindLabel, {300, 300});
    run(AddSelectedObject);
    run(AddSelectedObject);
    EXPECT_EQ(strip().itemNames(), QStringList({"Label001", "Label002"}));
    const QString buttons = group("Buttons");
    EXPECT_TRUE(QFileInfo(buttons + "/Images").isDir());
    EXPECT_TRUE(QFileInfo::exists(buttons + "/Label002"));

    // Nothing selected: no question.
    items().clearSelection();
    run(DeleteItem);
    EXPECT_TRUE(m_messages.shown.empty());

    selectItem("Label001");
    m_messages.answers.push_back(TMessageAnswer::No);
    run(DeleteItem);
    EXPECT_EQ(messages(), QStringList{"Information: Delete template group item of Label001 ?"});
    EXPECT_EQ(m_messages.shown.back().buttons, TMessageButtons::YesNo);
    EXPECT_TRUE(QFileInfo::exists(buttons + "/Label001"));
    EXPECT_EQ(strip().itemNames().size(), 2);

    // After the No the item is still selected, so the same action can be run again without
    // selecting it anew.
    m_messages.answers.push_back(TMessageAnswer::Yes);
    run(DeleteItem);
    EXPECT_FALSE(QFileInfo::exists(buttons + "/Label001"));
    EXPECT_TRUE(QFileInfo::exists(buttons + "/ICONS/Label001")); // the picture stays
    EXPECT_EQ(strip().itemNames(), QStringList{"Label002"});

    run(AddSelectedObject);
    // The freed number 001 is used again, but the new item goes to the end of the list. The order
    // by name applies when a group is read from disk, not when an item is added to it.
    EXPECT_EQ(strip().itemNames(), QStringList({"Label002", "Label001"}));
    EXPECT_TRUE(QFileInfo::exists(buttons + "/Label001"));
    EXPECT_EQ(m_messages.shown.size(), 2u);
}

TEST_F(ObjectTemplates, AStoredObjectComesBackWithItsSettingsAndItsPicture)
{
    QWidget* label = create(kindLabel, {300, 300});
    for (const char* caption : {"Caption", "CaptionBack"})
        setObjectProperty(*label, caption, TDfmValue::fromString("Stored"));
    setObjectProperty(*label, "Font.Color", TDfmValue::fromIdentifier("clRed"));
    setObjectProperty(*label, "Font.Height", TDfmValue::fromInteger(-19));
    setObjectProperty(*label, "Alignment", TDfmValue::fromIdentifier("taCenter"));
    TClassRegistry::instance().of(*label)->loaded(label);
    const QString name = label->objectName();
    const int stepsBefore = stack().count();
    run(AddSelectedObject);
    EXPECT_EQ(stack().count(), stepsBefore); // the library is not the project
    EXPECT_EQ(label->objectName(), name);

    const QString item = QDir(group("Buttons")).filePath("Label001");
    // An unreadable file gives no value and is turned into an empty list, which the ASSERT below
    // then reports.
    const QStringList stored = readPackedLines(item).value_or(QStringList());
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_TRUE(stored.contains("  Caption = 'Stored'"));

    QImageReader reader(group("Buttons") + "/ICONS/Label001", "bmp");
    const QImage picture = reader.read();
    ASSERT_EQ(picture.size(), QSize(64, 48));
    // Opposite corners have the button face colour, so the stored picture has an edge that is not
    // white. The colour counts below stay one pixel away from the border for that reason.
    EXPECT_EQ(picture.pixelColor(0, 0), toQColor(clBtnFace));
    EXPECT_EQ(picture.pixelColor(63, 47), toQColor(clBtnFace));
    // 105 x 33 becomes 64 x 20, from row 14 down: red writing on white.
    const auto reddish = [&picture](QRect area) {
        // Counts pixels instead of comparing exact ones, because scaled text has blended edges.
        // The thresholds take clear red and leave out white, whose green and blue are far above
        // 120.
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor colour = picture.pixelColor(x, y);
                count += colour.red() > 150 && colour.green() < 120 && colour.blue() < 120;
            }
        return count;
    };
    // The height follows from 33 x 64 / 105 = 20, and (48 - 20) / 2 = 14 rows stay free above it.
    // The label fills rows 14 to 33, so the areas for rows 1 to 13 and 34 to 46 must hold no red
    // at all.
    EXPECT_GT(reddish({1, 14, 62, 20}), 10);
    EXPECT_EQ(reddish({1, 1, 62, 13}), 0);
    EXPECT_EQ(reddish({1, 34, 62, 13}), 0);
    EXPECT_FALSE(items().item(0)->icon().isNull());

    selectItem("Label001");
    const size_t objects = current().resizer().frames().size();
    current().dropTemplates({100, 100});
    ASSERT_EQ(current().selectedObjects().size(), 1);
    QWidget* dropped = current().selectedObjects().front();
    EXPECT_NE(dropped, label);
    // The drop point is adjusted by the page: 100,100 becomes 96,96. A test that expects the raw
    // point would fail.
    EXPECT_EQ(dropped->pos(), QPoint(96, 96));
    EXPECT_EQ(settingLines(*dropped), settingLines(*label));
    EXPECT_EQ(stack().count(), stepsBefore + 1);
    stack().undo();
    EXPECT_EQ(current().resizer().frames().size(), objects);
    // Undo takes the object off the page without destroying it at once, so the pointer can still
    // be read here.
    EXPECT_NE(dropped->parentWidget(), &current());
}

TEST_F(ObjectTemplates, TheBackImageIsStoredOnlyWhenThePageHasOne)
{
    // The picture is set directly on the back image, not through an undoable step, so the undo at
    // the end concerns the drop alone.
    current().backImage().Picture = TPicture();
    run(AddBackImage);
    EXPECT_EQ(messages(), QStringList{"Information: The BackImage of current page is none!"});
    EXPECT_TRUE(strip().itemNames().isEmpty());

    current().backImage().Picture = TPicture::fromImage(filled({40, 30}, Qt::green));
    run(AddBackImage);
    EXPECT_EQ(strip().itemNames(), QStringList{"BackImage001"});
    EXPECT_EQ(current().backImage().objectName(), "BackImage");
    // The picture as the page shows it, whatever size its holder has.
    const QImage picture = templateItemPicture(group("Buttons"), "BackImage001");
    // 40 x 30 is centred at column (64 - 40) / 2 = 12 and row (48 - 30) / 2 = 9, and ends at
    // column 51 and row 38.
    EXPECT_EQ(picture.pixelColor(12, 9), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(51, 38), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(11, 9), QColor(Qt::white));

    current().backImage().Picture = TPicture();
    selectItem("BackImage001");
    current().dropTemplates({10, 10});
    // Dropping a stored back image fills the page's existing one and does not create a second
    // object; undo empties it again.
    EXPECT_EQ(current().backImage().Picture.image().pixelColor(5, 5), QColor(Qt::green));
    stack().undo();
    EXPECT_TRUE(current().backImage().Picture.isEmpty());
}

TEST_F(ObjectTemplates, AScrollTextKeepsItsPicturesInTheGroupUnderTheItemName)
{
    auto* text = dynamic_cast<TMyAScrollText*>(create(kindScrollText, {300, 300}));
    ASSERT_TRUE(text);
    text->Effect.BackGround = TPicture::fromImage(filled({30, 20}, Qt::blue));
    const QString name = text->objectName();
    create(kindScrollText, {220, 230}); // another ScrollText, selected alone
    // This save gives the clean undo state and the bytes that are compared later. Without it,
    // isClean() could not show that storing left the project untouched.
    ASSERT_TRUE(m_form->save());
    const QMap<QString, QByteArray> saved = savedProject(m_base);
    run(AddSelectedObject);
    // The second scroll text is selected after its creation and has been stored as ScrollText001.
    // Selecting the first one now makes it ScrollText002.
    chooseInObjectList(*text);
    ASSERT_EQ(current().selectedObjects(), QList<QWidget*>{text});
    run(AddSelectedObject);
    // The project is as it was: nothing to save, and saved alike.
    EXPECT_TRUE(stack().isClean());
    ASSERT_TRUE(m_form->save());
    EXPECT_EQ(savedProject(m_base), saved);
    EXPECT_EQ(strip().itemNames(), QStringList({"ScrollText001", "ScrollText002"}));
    EXPECT_EQ(text->objectName(), name);
    const QString images = group("Buttons") + "/Images";
    // Only the object with a background writes a picture, and the file takes the item's name, not
    // the object's. Two items made from one object therefore cannot overwrite each other's
    // pictures.
    EXPECT_EQ(QDir(images).entryList(QDir::Files), QStringList{"ScrollText002B.png"});

    selectItem("ScrollText002");
    current().dropTemplates({400, 40});
    auto* dropped = dynamic_cast<TMyAScrollText*>(current().selectedObjects().value(0));
    ASSERT_TRUE(dropped);
    EXPECT_NE(dropped, text);
    EXPECT_EQ(dropped->Effect.BackGround.image().pixelColor(3, 3), QColor(Qt::blue));
}

TEST_F(ObjectTemplates, InsertingAGroupAddsItsTabOnceAndRefusesNamesLeavingTheLibrary)
{
    run(InsertGroup); // cancelled
    EXPECT_EQ(m_dialogs.titles, QStringList{"Object Group"});
    EXPECT_EQ(tabs().size(), 3);

    answerGroupName("  Frames ");
    run(InsertGroup);
    // A new group is appended and becomes current; it is not sorted in among the tabs that were
    // read at start-up. The blanks around the typed name are gone from both tab and folder.
    EXPECT_EQ(tabs(), QStringList({"Buttons", "Media", "Texts", "Frames"}));
    EXPECT_EQ(strip().currentIndex(), 3);
    EXPECT_EQ(items().parentWidget(), strip().widget(3));
    EXPECT_TRUE(QFileInfo(group("Frames")).isDir());
    EXPECT_TRUE(m_messages.shown.empty());

    answerGroupName("Frames");
    run(InsertGroup);
    EXPECT_EQ(messages(), QStringList{"Information: The object group had been created!"});
    EXPECT_EQ(tabs().size(), 4);

    for (const char* name : {"..", "../Pages", "a/b", "a\\b"}) {
        m_messages.shown.clear();
        answerGroupName(name);
        run(InsertGroup);
        ASSERT_EQ(m_messages.shown.size(), 1u) << name;
        EXPECT_TRUE(m_messages.shown.front().text.contains(name)) << name;
    }
    EXPECT_EQ(tabs().size(), 4);
    // Looks one level above the library, where "../Pages" would have made a folder.
    EXPECT_EQ(QDir(m_folder.filePath("Option")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Objects"});
    EXPECT_FALSE(QFileInfo::exists(group("a")));
}

TEST_F(ObjectTemplates, TheGroupDialogClosesOnlyWithAName)
{
    TObjectGroupForm dialog;
    EXPECT_EQ(dialog.windowTitle(), "Object Group");
    dialog.nameEdit().setText("   ");
    dialog.accept();
    // A new QDialog has the result Rejected, so an accept() that refuses a blank name leaves that
    // value in place and the dialog open.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    dialog.nameEdit().setText(" Logos ");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.groupName(), "Logos");
}

TEST_F(ObjectTemplates, DeletingAGroupAsksRecyclesItsFolderAndLeavesTwoAtLeast)
{
    // Written while another state of Buttons is on show. The file appears in the list further down
    // because deleting Media makes Buttons current and reads it again.
    writeFile(group("Buttons") + "/Button001", "object");
    strip().setCurrentIndex(1);
    m_messages.answers.push_back(TMessageAnswer::No);
    run(DeleteGroup);
    EXPECT_EQ(messages(), QStringList{"Information: Delete template group of Media ?"});
    EXPECT_EQ(tabs().size(), 3);
    EXPECT_TRUE(m_shell.calls.empty());

    m_messages.answers.push_back(TMessageAnswer::Yes);
    run(DeleteGroup);
    EXPECT_EQ(tabs(), QStringList({"Buttons", "Texts"}));
    EXPECT_EQ(strip().currentIndex(), 0);
    EXPECT_EQ(items().parentWidget(), strip().widget(0));
    EXPECT_EQ(strip().itemNames(), QStringList{"Button001"});
    ASSERT_EQ(m_shell.calls.size(), 1u);
    EXPECT_EQ(m_shell.calls.front(),
              (TRecordingShellService::Call{"recycle", group("Media"), QString()}));

    m_messages.shown.clear();
    // Two groups are the lower limit. At that point the action only informs, with a single OK
    // button, and neither the strip nor the shell is touched.
    run(DeleteGroup);
    EXPECT_EQ(messages(), QStringList{"Information: Don\"t delete template group of Buttons ?"});
    EXPECT_EQ(m_messages.shown.front().buttons, TMessageButtons::Ok);
    EXPECT_EQ(tabs().size(), 2);
    EXPECT_EQ(m_shell.calls.size(), 1u);
}

TEST_F(ObjectTemplates, ADamagedTemplateIsNamedAndAddsNothing)
{
    const QString damaged = group("Buttons") + "/Label001";
    // The length is given because the data is binary: four escaped bytes, seven letters and the
    // closing zero make 12.
    writeFile(damaged, QByteArray("\x78\x9c\x01\x02garbage", 12));
    // The file was added behind the strip's back, so the current group has to be read again before
    // the item can be selected.
    strip().showCurrentGroup();
    selectItem("Label001");
    const int objects = int(current().resizer().frames().size());
    const int steps = stack().count();
    current().dropTemplates({50, 50});
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_TRUE(m_messages.shown.front().text.contains(QDir::toNativeSeparators(damaged)));
    EXPECT_EQ(int(current().resizer().frames().size()), objects);
    EXPECT_EQ(stack().count(), steps);
}

} // namespace
