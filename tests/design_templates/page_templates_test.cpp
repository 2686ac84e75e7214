/*
 * Drives page templates through the real form: managing the groups, storing the current page,
 * loading a template into a page and adding a page from one. Each helper queues the answers for
 * the coming dialogs and then triggers the menu action, which runs those answers before it
 * returns. Results are judged by the template files on disk, the recorded messages, the undo stack
 * and the bytes of the saved project. The last test calls the library's naming functions without a
 * form.
 */
#include "design_support/page_template_fixture.h"
#include "design_support/shipped_project_fixture.h"

#include "design_editors/select_page_form.h"
#include "design_surface/design_pages.h"
#include "design_surface/edit_form.h"
#include "design_surface/resizer.h"
#include "design_templates/page_template_menu.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

namespace {

QString mainGroup()
{
    return QStringLiteral("Main Page");
}

// Keeps no template state of its own: the files below Option/Pages are the shared state, and the
// form and library() both work on them.
class PageTemplates : public TShippedProjectTest {
protected:
    // The templates are copied into the folder before the form starts on the project. The final
    // check lets the tests count messages from zero.
    void SetUp() override
    {
        addShippedPageTemplates(m_folder);
        startOn(QStringLiteral("Example1"));
        ASSERT_TRUE(m_messages.shown.empty());
    }

    TDesignerDocument& document() const { return m_form->document(); }
    // Builds a new library object at each call, so it answers from the folder given and not from
    // anything the form's dialog holds.
    TPageTemplateLibrary library() const { return TPageTemplateLibrary(m_folder.path()); }
    QString templateFile(const QString& group, const QString& item) const
    {
        return m_folder.filePath("Option/Pages/" + group + "/" + item);
    }
    // A picture has the same name as its template, without an extension, in the ICONS folder of
    // the group. Rename and delete have to treat the two files as a pair.
    QString pictureFile(const QString& group, const QString& item) const
    {
        return m_folder.filePath("Option/Pages/" + group + "/ICONS/" + item);
    }

    // A page from a shipped template may name files this project has not:
    // the check before the save lists them, and the save goes on.
    QMap<QString, QByteArray> save(bool withMissingFiles = false)
    {
        // The answer is queued only when the caller expects the list of missing files. An answer
        // that no dialog uses would stay in the queue and be given to a later one.
        if (withMissingFiles)
            m_dialogs.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
        // Starting each save from the first tab keeps the tab on show from becoming a difference
        // between two saves.
        m_form->pageTabs().setCurrentIndex(0);
        // EXPECT is used because GoogleTest's ASSERT macros need a function returning void. The
        // messages and dialog titles in the output tell what stopped a failed save.
        EXPECT_TRUE(m_form->save()) << shownMessages().join(" | ").toStdString() << " / "
                                    << m_dialogs.titles.join(" | ").toStdString();
        return savedProject(m_base);
    }

    // Finds the tab by the object name of its page, which holds the page's TabName, and not by the
    // caption. When no tab matches, the current one stays, so callers check the current page
    // themselves.
    void showTab(const QString& tabName)
    {
        for (int i = 0; i < m_form->pageTabs().count(); ++i)
            if (m_form->pageTabs().widget(i)->objectName() == tabName)
                m_form->pageTabs().setCurrentIndex(i);
    }

    // "Page Template Group...", worked in by the test before "OK".
    void manage(const std::function<void(TPageGroupForm&)>& work)
    {
        // The dialog opens inside trigger(), so the answer has to be in the queue by then. A
        // failing ASSERT in the work function leaves only that function; OK is still clicked and
        // the dialog closes.
        m_dialogs.answers.push_back([work](QDialog& dialog) {
            auto& form = dynamic_cast<TPageGroupForm&>(dialog);
            work(form);
            form.okButton().click();
            return form.result();
        });
        m_form->actions().pageTemplateGroup->trigger();
    }

    void loadTemplate(const QString& group, const QString& item)
    {
        m_dialogs.answers.push_back(chooseTemplate(group, item));
        m_form->actions().loadFromTemplate->trigger();
    }

    // Add Page of the kind with "Select From Template.." and the template.
    void addTemplatePage(TPageKind kind, TRecordingDialogService::Answer templateAnswer)
    {
        // The two answers are queued in the order in which the dialogs open: first the kind of
        // page, then the template. The first one returns Accepted itself, having only set the
        // buttons that the form reads afterwards.
        m_dialogs.answers.push_back([kind](QDialog& dialog) {
            auto& form = static_cast<TSelectPageForm&>(dialog);
            form.kindButton(kind)->setChecked(true);
            form.fromTemplateButton().setChecked(true);
            return int(QDialog::Accepted);
        });
        m_dialogs.answers.push_back(std::move(templateAnswer));
        m_form->actions().addPage->trigger();
    }

    QStringList shownMessages() const
    {
        QStringList texts;
        for (const auto& shown : m_messages.shown)
            texts += shown.text;
        return texts;
    }

};

TEST_F(PageTemplates, TheDialogListsTheGroupsInOrderAndEachGroupsTemplatesByName)
{
    // A picture of another size is not shown, and folders are no templates.
    QImage small(64, 64, QImage::Format_RGB32);
    // This replaces the shipped picture of 002 with one of 64 x 64, where stored pictures are 128
    // x 128. The template file itself is left alone, so the item is still listed but has no icon.
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(pictureFile(mainGroup(), "002"), "BMP"));
    QFile::copy(templateFile(mainGroup(), "001"), templateFile(mainGroup(), "010"));
    QFile::copy(templateFile(mainGroup(), "001"), templateFile(mainGroup(), "0011"));
    QDir().mkpath(templateFile(mainGroup(), "Images"));

    // Without this flag the test would pass if the dialog never opened, since the checks inside
    // the function would not run. Capturing by reference works because manage() returns only after
    // the dialog has closed.
    bool looked = false;
    manage([&](TPageGroupForm& form) {
        looked = true;
        QStringList tabs;
        for (int i = 0; i < form.groupTabs().count(); ++i)
            tabs += form.groupTabs().tabText(i);
        EXPECT_EQ(tabs, QStringList({"Main Page", "Splash Screen", "Screen Background",
                                     "Agreement Form", "Security Form", "Exit Form"}));
        EXPECT_EQ(form.shownGroup(), mainGroup());
        QStringList items;
        for (int i = 0; i < form.templateList().count(); ++i)
            items += form.templateList().item(i)->text();
        // The order is by text, not by number: 0011 comes right after 001 and before 002, although
        // 11 is greater than 10.
        EXPECT_EQ(items, QStringList({"001", "0011", "002", "010"}));
        EXPECT_FALSE(form.itemOf("001")->icon().isNull());
        EXPECT_TRUE(form.itemOf("002")->icon().isNull());
        EXPECT_TRUE(form.itemOf("010")->icon().isNull()) << "no picture of its own";
        // The dialog need not be on screen while an answer runs, so isVisible() would be false for
        // every button. isVisibleTo() tells whether the button would show if the form did.
        EXPECT_FALSE(form.cancelButton().isVisibleTo(&form));
        EXPECT_TRUE(form.addCurrentButton().isVisibleTo(&form));

        // One list serves all groups. A change of tab fills it again and moves it, so it must be a
        // descendant of the page of tab 5.
        form.groupTabs().setCurrentIndex(5);
        ASSERT_EQ(form.templateList().count(), 2);
        EXPECT_EQ(form.templateList().item(0)->text(), "001");
        EXPECT_TRUE(form.templateList().parentWidget()->isAncestorOf(&form.templateList()) &&
                    form.groupTabs().widget(5)->isAncestorOf(&form.templateList()))
            << "the list moves onto the active tab";
    });
    EXPECT_TRUE(looked);
}

TEST_F(PageTemplates, ChooseModeOpensOnTheTabOfThePageKindAndOffersSubPagesMainPagesOnly)
{
    QString shownForSplash;
    bool otherTabsForSplash = false;
    // The values seen in the dialog are copied out and checked afterwards. If the dialog did not
    // open, the group name would still be empty and the test would fail.
    addTemplatePage(TPageKind::Splash, lookAtTemplates([&](TPageGroupForm& form) {
                        shownForSplash = form.shownGroup();
                        otherTabsForSplash = form.groupTabs().isTabEnabled(0);
                        EXPECT_TRUE(form.cancelButton().isVisibleTo(&form));
                        EXPECT_FALSE(form.addCurrentButton().isVisibleTo(&form));
                        EXPECT_FALSE(form.deleteButton().isVisibleTo(&form));
                        EXPECT_FALSE(form.renameButton().isVisibleTo(&form));
                    }));
    EXPECT_EQ(shownForSplash, "Splash Screen");
    EXPECT_TRUE(otherTabsForSplash);

    QString shownForSub;
    int enabledForSub = 0;
    addTemplatePage(TPageKind::Sub, lookAtTemplates([&](TPageGroupForm& form) {
                        shownForSub = form.shownGroup();
                        for (int i = 0; i < form.groupTabs().count(); ++i)
                            enabledForSub += form.groupTabs().isTabEnabled(i) ? 1 : 0;
                    }));
    // Sub pages have no group of their own and use the one for main pages, so exactly one tab is
    // enabled. For a splash page the tab of its kind is only the starting point, and the others
    // can be chosen too.
    EXPECT_EQ(shownForSub, mainGroup());
    EXPECT_EQ(enabledForSub, 1);
}

TEST_F(PageTemplates, AddCurrentTakesTheFirstFreeNameAndMakesA128PictureWithoutGridOrOutlines)
{
    // Makes a gap: with 001, 002 and 004 present, the first free name is 003 and not 005.
    QFile::copy(templateFile(mainGroup(), "002"), templateFile(mainGroup(), "004"));
    TEditForm& page = *m_form->designPages().currentForm();
    ASSERT_TRUE(m_form->settings().DisplayGrid);
    manage([](TPageGroupForm& form) { form.addCurrentButton().click(); });
    ASSERT_TRUE(QFileInfo::exists(templateFile(mainGroup(), "003")));
    const QImage picture(pictureFile(mainGroup(), "003"), "BMP");
    ASSERT_EQ(picture.size(), QSize(128, 128));
    // The top left corner and the middle of the right edge have the button colour, so the page
    // picture does not reach them. The qualified call makes sure that QWidget's colour palette is
    // meant.
    EXPECT_EQ(picture.pixelColor(0, 0), m_form->QWidget::palette().color(QPalette::Button));
    EXPECT_EQ(picture.pixelColor(127, 64), m_form->QWidget::palette().color(QPalette::Button));

    // The picture is the page as the player shows it, scaled down.
    const QImage plain = page.plainImage();
    const QImage designed = page.grab().toImage();
    EXPECT_NE(plain, designed) << "grid and outlines are on the design surface";
    EXPECT_EQ(plain.pixel(8, 8), plain.pixel(9, 9)) << "no grid dot on the page picture";
}

TEST_F(PageTemplates, AddCurrentThenLoadFromTemplateGivesTheSameSavedProjectAndUndoGivesItBack)
{
    // The bytes of this save are the reference for the whole test. Saving also clears the modified
    // state, which the check after storing the template relies on.
    const QMap<QString, QByteArray> before = save();
    manage([](TPageGroupForm& form) { form.addCurrentButton().click(); });
    ASSERT_TRUE(QFileInfo::exists(templateFile(mainGroup(), "003")));
    EXPECT_FALSE(document().isModified()) << "the template library is no part of the project";

    loadTemplate(mainGroup(), "003");
    // Loading is one undoable step even when the template equals the page, and the saved bytes
    // must then be the same as before.
    EXPECT_EQ(document().undoStack().count(), 1);
    EXPECT_EQ(save(), before);

    // Another template changes the page; undo brings the page back whole.
    loadTemplate(mainGroup(), "001");
    const QMap<QString, QByteArray> loaded = save(true);
    // Makes sure the second template really changes the saved project; otherwise the undo and redo
    // checks below would prove nothing.
    ASSERT_NE(loaded, before);
    QUndoStack& stack = document().undoStack();
    stack.undo();
    EXPECT_EQ(save(), before);
    stack.redo();
    // Redo brings back the page that names missing files, so this save needs the prepared answer
    // again. The save after undo does not.
    EXPECT_EQ(save(true), loaded);
}

TEST_F(PageTemplates, LoadingIntoASubPageKeepsItsNamesAndTakesTheTemplatesSettingsAndObjects)
{
    // Adds a blank sub page without touching the template button, so one answer is enough here.
    m_dialogs.answers.push_back([](QDialog& dialog) {
        static_cast<TSelectPageForm&>(dialog).kindButton(TPageKind::Sub)->setChecked(true);
        return int(QDialog::Accepted);
    });
    m_form->actions().addPage->trigger();
    const A_CForm& sub = document().pages().at(document().pages().count() - 1);
    // Both names are copied before the template is loaded. Reading them through the page
    // afterwards would compare the page with itself.
    const QString tabName = sub.TabName;
    const QString pageName = sub.PageName;
    // Loading works on the current page, so the new sub page must be in front; the check that
    // follows confirms it is.
    showTab(tabName);
    ASSERT_EQ(document().pages().currentPage, &sub);

    loadTemplate(mainGroup(), "001");
    const A_CForm& page = *document().pages().currentPage;
    EXPECT_EQ(page.TabName, tabName);
    EXPECT_EQ(page.PageName, pageName);
    const TEditForm& form = *editFormOf(page);
    EXPECT_EQ(form.windowTitle(), "Welcome");
    EXPECT_EQ(form.size(), QSize(640, 420));
    // Colour, border style, title and size come from the template, while the two names above stay
    // those of the sub page. Keeping the names is what lets the page go on being found under its
    // own tab.
    EXPECT_EQ(page.BackColor, clNavy);
    EXPECT_EQ(page.BorderStyle, "SingleMinimizeIcon");
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) << "the frame follows";
    QStringList names;
    for (const auto& frame : form.resizer().frames())
        names += frame->object->objectName();
    EXPECT_TRUE(names.contains("TitleALabel")) << names.join(", ").toStdString();
}

TEST_F(PageTemplates, AddPageFromATemplateIsOneStepAndACancelledChoiceAddsNoPage)
{
    const int pagesBefore = document().pages().count();
    // The answer looks at the dialog and chooses nothing, which ends the whole command: a page is
    // added only once a template has been taken.
    addTemplatePage(TPageKind::Sub, lookAtTemplates([](TPageGroupForm&) {}));
    EXPECT_EQ(document().pages().count(), pagesBefore);
    EXPECT_TRUE(document().isModified()) << "as the blank-page path, a cancel counts as a change";

    addTemplatePage(TPageKind::Sub, chooseTemplate(mainGroup(), "002"));
    ASSERT_EQ(document().pages().count(), pagesBefore + 1);
    // Pages are counted from zero, so the former count is the index of the page just added.
    const A_CForm& page = document().pages().at(pagesBefore);
    EXPECT_EQ(page.PageName, "Sub Page");
    EXPECT_TRUE(page.TabName.startsWith("SubPage"));
    EXPECT_FALSE(editFormOf(page)->resizer().frames().empty());
    EXPECT_EQ(m_form->pageTabs().count(), pagesBefore + 1);
    // A single undo removes the page together with its tab and the objects from the template. Were
    // adding and filling two steps, an empty page would be left here.
    document().undoStack().undo();
    EXPECT_EQ(document().pages().count(), pagesBefore);
    EXPECT_EQ(m_form->pageTabs().count(), pagesBefore);
}

TEST_F(PageTemplates, ADamagedTemplateIsNamedAndChangesNothing)
{
    // The two files cover different kinds of damage: 005 was never packed, while 006 begins like a
    // real template and stops after 40 bytes, so its error shows only during reading.
    writeFile(templateFile(mainGroup(), "005"), "no packed page here");
    // Cut short: a real template without its last bytes.
    writeFile(templateFile(mainGroup(), "006"),
              fileBytes(templateFile(mainGroup(), "001")).left(40));
    const QMap<QString, QByteArray> before = save();
    const int pagesBefore = document().pages().count();

    for (const char* item : {"005", "006"}) {
        m_messages.shown.clear();
        // Each damaged file goes through both ways of using a template, loading into the current
        // page and adding a page. The messages are cleared before each, so that exactly one is
        // expected from either.
        loadTemplate(mainGroup(), item);
        ASSERT_EQ(m_messages.shown.size(), 1u) << item;
        EXPECT_TRUE(m_messages.shown.front().text.contains(
            QDir::toNativeSeparators(templateFile(mainGroup(), item))))
            << m_messages.shown.front().text.toStdString();
        // In the second round this also shows that the failed page addition of the first round
        // left no undo step behind.
        EXPECT_EQ(document().undoStack().count(), 0);

        m_messages.shown.clear();
        addTemplatePage(TPageKind::Sub, chooseTemplate(mainGroup(), item));
        EXPECT_EQ(m_messages.shown.size(), 1u) << item;
        EXPECT_EQ(document().pages().count(), pagesBefore);
        EXPECT_EQ(m_form->pageTabs().count(), pagesBefore);
    }
    EXPECT_EQ(save(), before);
}

TEST_F(PageTemplates, RenameRefusesNamesThatExistOrLeaveTheGroupFolder)
{
    const QByteArray first = fileBytes(templateFile(mainGroup(), "001"));
    const QByteArray picture = fileBytes(pictureFile(mainGroup(), "001"));
    manage([](TPageGroupForm& form) {
        // Setting the text of an item starts the rename just as editing it would. Each round looks
        // the item up as 001 again, which works only because a refused name is put back.
        for (const char* name : {"002", "..", "../Escaped", "a\\b", "   "})
            form.itemOf("001")->setText(name);
    });
    QStringList captions;
    for (const auto& shown : m_messages.shown)
        captions += shown.caption + ": " + shown.text;
    // Five names give four messages, so one of them is turned down silently. The first message
    // belongs to 002, which is already taken.
    ASSERT_EQ(m_messages.shown.size(), 4u) << captions.join(" | ").toStdString();
    EXPECT_EQ(m_messages.shown[0].text, "This name exists.");
    EXPECT_EQ(m_messages.shown[0].caption, "ERROR");
    EXPECT_EQ(m_messages.shown[0].icon, TMessageIcon::Error);
    EXPECT_EQ(fileBytes(templateFile(mainGroup(), "001")), first);
    EXPECT_EQ(fileBytes(templateFile(mainGroup(), "002")).isEmpty(), false);
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath("Option/Pages/Escaped")));
    // A backslash separates folders only on Windows; elsewhere it is an ordinary character in a
    // file name. The check therefore also looks for a file with this literal name.
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath("Option/Pages/Main Page/a\\b")));

    manage([](TPageGroupForm& form) {
        // The files are renamed as soon as the text changes, without waiting for OK. The item is
        // found under its new name at once, and both template and picture move with unchanged
        // bytes.
        form.itemOf("001")->setText("Welcome page");
        EXPECT_NE(form.itemOf("Welcome page"), nullptr);
    });
    EXPECT_FALSE(QFileInfo::exists(templateFile(mainGroup(), "001")));
    EXPECT_EQ(fileBytes(templateFile(mainGroup(), "Welcome page")), first);
    EXPECT_EQ(fileBytes(pictureFile(mainGroup(), "Welcome page")), picture);

    // A name from elsewhere is never taken as an entry.
    TPageTemplateEntry entry;
    // Group and item are checked separately: ".." is refused in either place, although the other
    // part is valid. The last call shows that an ordinary pair is still accepted.
    EXPECT_FALSE(library().entryOf(mainGroup(), "..", entry));
    EXPECT_FALSE(library().entryOf("..", "001", entry));
    EXPECT_TRUE(library().entryOf(mainGroup(), "002", entry));
}

TEST_F(PageTemplates, RenameEditsEverySelectedItemInTurnAndAnUnchangedNameExists)
{
    const QByteArray first = fileBytes(templateFile(mainGroup(), "001"));
    manage([](TPageGroupForm& form) {
        // The item editors need a visible list, so the form is shown here by the test itself.
        form.show();
        form.itemOf("001")->setSelected(true);
        form.itemOf("002")->setSelected(true);
        form.renameButton().click();
        QListWidget& list = form.templateList();
        // The editor of the item named, once the one before it has gone.
        const auto editorOf = [&list](const char* name) -> QLineEdit* {
            // Item editors are children of the list's viewport, and a closed one can remain until
            // the event loop deletes it. Matching by visibility and text keeps the test from
            // typing into the old editor.
            for (QLineEdit* editor : list.viewport()->findChildren<QLineEdit*>())
                if (editor->isVisibleTo(&list) && editor->text() == name)
                    return editor;
            return nullptr;
        };
        // Waiting lets the event loop open the editor. The ASSERT also protects the next lines,
        // which use the pointer without a check.
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorOf("001") != nullptr; }));
        editorOf("001")->setText("Welcome page");
        // The editor now holds the new text, so it has to be looked up under that text and no
        // longer as 001. Return ends the editing, and the editor for the next selected item
        // follows.
        QTest::keyClick(editorOf("Welcome page"), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorOf("002") != nullptr; }));
        // The name is confirmed unchanged. Its own file counts as an existing one, so this gives
        // the single message checked below and leaves 002 in place.
        QTest::keyClick(editorOf("002"), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !editorOf("002"); }));
    });
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, "This name exists.");
    EXPECT_EQ(fileBytes(templateFile(mainGroup(), "Welcome page")), first);
    EXPECT_TRUE(QFileInfo::exists(templateFile(mainGroup(), "002")));
}

TEST_F(PageTemplates, DeleteDeletesOnlyTheLastSelectedTemplateWithoutAQuestion)
{
    // Both items are selected when the button is clicked, yet only 002 and its picture go. No
    // question is asked, so no answer is queued.
    const auto selectBoth = [](TPageGroupForm& form) {
        form.itemOf("001")->setSelected(true);
        form.itemOf("002")->setSelected(true);
        form.deleteButton().click();
    };
    manage(selectBoth);
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_TRUE(QFileInfo::exists(templateFile(mainGroup(), "001")));
    EXPECT_TRUE(QFileInfo::exists(pictureFile(mainGroup(), "001")));
    EXPECT_FALSE(QFileInfo::exists(templateFile(mainGroup(), "002")));
    EXPECT_FALSE(QFileInfo::exists(pictureFile(mainGroup(), "002")));
    EXPECT_FALSE(document().isModified());
}

// Names are compared as exact text and not as numbers. 1, 01 and 001x leave 001 free, and with
// 001, 002 and 004 taken the gap at 003 is filled.
TEST(PageTemplateLibrary, NamesTheFirstFreeNumberOfThreeDigits)
{
    const auto entries = [](const QStringList& items) {
        QList<TPageTemplateEntry> list;
        // Only the group and item names matter for numbering, so the third field is left empty.
        for (const QString& item : items)
            list.append({"Main Page", item, {}});
        return list;
    };
    EXPECT_EQ(TPageTemplateLibrary::nextFreeItemName({}), "001");
    EXPECT_EQ(TPageTemplateLibrary::nextFreeItemName(entries({"001", "002", "004"})), "003");
    EXPECT_EQ(TPageTemplateLibrary::nextFreeItemName(entries({"1", "01", "001x", "002"})), "001");
    QStringList all;
    for (int i = 1; i <= 999; ++i)
        all += QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    // When all 999 numbers are taken the result is an empty name, which callers have to treat as
    // "no room". Object templates differ here: they fall back to the bare kind name.
    EXPECT_EQ(TPageTemplateLibrary::nextFreeItemName(entries(all)), "");
    EXPECT_EQ(TPageTemplateLibrary::groupOfKind(TPageKind::Exit), "Exit Form");
    EXPECT_EQ(TPageTemplateLibrary::groupOfKind(TPageKind::Sub), "Main Page");
}

} // namespace
