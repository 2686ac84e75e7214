/*
 * Checks how new objects come onto a page: where they land, what they are called and which
 * settings they start with. A call to create makes an object for a kind, places it at the snapped
 * point, names it after its palette name and reports the name to a callback; nameObject does just
 * the naming, for objects that arrived another way. Names and check order depend on what the page
 * already holds, so the tests fill pages through addObject and setTOrder first. The pages own the
 * objects, so the pointers are good only as long as their page lives.
 */
#include "objects/object_factory.h"
#include "objects/object_kinds.h"
#include "registry_snapshot.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

TEST(DesignGrid, SnapsEachCoordinateToItsStep)
{
    struct Row {
        int gx, gy;
        QPoint drop, expected;
    };
    // Take 24 and 35 with a step of 10: 24 leaves 4, less than half, and falls back to 20, while
    // 35 leaves 5 and goes on to 40. With an odd step the half is rounded down, so a step of 5
    // moves on from a remainder of 2, and a step of 99 from 49. Below zero the same rule works
    // away from zero: -5 goes to -10.
    const Row rows[] = {
        {10, 10, {24, 35}, {20, 40}}, // below and at or above half a step
        {10, 10, {20, 30}, {20, 30}}, // on the grid
        {10, 10, {25, 0}, {30, 0}},   // exactly half a step goes on
        {10, 10, {-4, -5}, {0, -10}}, // negative: the remainder keeps the sign
        {10, 10, {-6, -15}, {-10, -20}},
        {5, 5, {1, 2}, {0, 5}}, // odd grid: from half a step rounded down
        {5, 5, {3, 4}, {5, 5}}, // the largest remainder goes to the next line only
        {5, 5, {4, 0}, {5, 0}},
        {5, 5, {-4, -2}, {-5, -5}},
        {3, 7, {2, 13}, {3, 14}},    // each axis by its own step
        {2, 2, {1, -1}, {2, -2}},    // smallest grid
        {99, 99, {48, 49}, {0, 99}}, // largest grid
        {99, 99, {98, 197}, {99, 198}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TDesignGrid(row.gx, row.gy).snap(row.drop), row.expected)
            << row.gx << "x" << row.gy << " at " << row.drop.x() << "," << row.drop.y();
}

TEST(DesignGrid, KeepsItsStepsWithinTheDialogsLimits)
{
    EXPECT_EQ(TDesignGrid(), TDesignGrid(8, 8));
    // Steps are brought into the range 2 to 99 on construction, so zero and negative steps don't
    // reach snap.
    const TDesignGrid tooFine(1, 0);
    EXPECT_EQ(tooFine.gx(), 2);
    EXPECT_EQ(tooFine.gy(), 2);
    // The snap works with the corrected step of 2, not the 1 and 0 passed in: 3 leaves 1, which is
    // half a step, and goes on to 4; 1 goes on to 2.
    EXPECT_EQ(tooFine.snap({3, 1}), QPoint(4, 2));
    const TDesignGrid tooCoarse(100, -7);
    EXPECT_EQ(tooCoarse.gx(), 99);
    EXPECT_EQ(tooCoarse.gy(), 2);
}

// A list value with a single line, the form in which the multi-line text properties are compared.
TDfmValue lines(const char* line)
{
    return TDfmValue::fromList({QString::fromUtf8(line)});
}

struct CreationRow {
    TObjectKind kind;
    // True when the object must not be reachable with the Tab key. False means that the focus
    // policy the class constructs with has to be left alone, not that the object accepts Tab.
    bool leavesTabChain;
    // Property paths with the value each must have after creation. Properties that are not listed
    // go unchecked.
    std::vector<std::pair<const char*, TDfmValue>> expected;
};

TEST(ObjectFactory, GivesEachKindItsFirstSettings)
{
    const TDfmValue yes = ident("True");
    const TDfmValue no = ident("False");
    // The three form check kinds expect TOrder 0 because each row gets a fresh page with no
    // earlier check object on it.
    const CreationRow rows[] = {
        {kindLabel,
         false,
         {{"ShowHint", yes},
          {"Hint", str("")},
          {"Caption", str("New Label")},
          {"CaptionBack", str("New Label")},
          {"Font.Name", str("Arial")}}},
        {kindALabel,
         false,
         {{"ShowHint", yes}, {"Caption", str("New ALabel")}, {"CaptionBack", str("New ALabel")}}},
        {kindALinkLabel,
         false,
         {{"ShowHint", yes},
          {"Caption", str("New ALinkLabel")},
          {"CaptionBack", str("New ALinkLabel")}}},
        {kindButton,
         true,
         {{"ShowHint", yes},
          {"TabStop", no},
          {"TabOrder", number(-1)},
          {"Caption", str("New Button")},
          {"ButtomType", str("Normal")}}},
        {kindImageButton, false, {{"ShowHint", yes}, {"Caption", str("New ImageButton")}}},
        {kindImage, false, {{"ShowHint", yes}, {"Hint", str("")}}},
        {kindBevel, false, {{"ShowHint", yes}, {"Hint", str("")}}},
        {kindRichText, true, {{"ShowHint", yes}, {"Lines.Strings", lines("New RichText")}}},
        {kindText,
         false,
         {{"ShowHint", yes},
          {"Text.Lines.Strings", lines("New Text")},
          {"TextBack", str("New Text")}}},
        {kindMemo,
         false,
         {{"ShowHint", yes}, {"Lines.Strings", lines("New Memo")}, {"TextBack", str("New Memo")}}},
        {kindScrollText,
         false,
         {{"ShowHint", yes},
          {"Lines.Strings", lines("New ScrollText")},
          {"TextBack", str("New ScrollText")}}},
        {kindMediaPlayer, true, {{"ShowHint", yes}}},
        {kindSlideShow, true, {{"ShowHint", yes}}},
        {kindAvi, true, {{"ShowHint", yes}}},
        {kindBrowser, true, {{"ShowHint", no}, {"Style", str("WebSite")}}},
        {kindFlash, false, {{"Loop", yes}, {"Movie", str("")}, {"ShowHint", no}}},
        {kindEdit, false, {{"ShowHint", yes}, {"Text", str("New Edit")}, {"TOrder", number(0)}}},
        {kindCheckBox,
         false,
         {{"ShowHint", yes}, {"Caption", str("New CheckBox")}, {"TOrder", number(0)}}},
        {kindRadioButton,
         false,
         {{"ShowHint", yes}, {"Caption", str("New RadioButton")}, {"TOrder", number(0)}}},
    };
    // One factory serves the rows in turn. The names still end in 1 each time, because the
    // numbering looks at the page and not at what the factory made before.
    const TObjectFactory factory(TObjectFactorySettings{TDesignGrid(10, 10), {}});
    for (const CreationRow& row : rows) {
        const TKindInfo& kind = *kindInfo(row.kind);
        SCOPED_TRACE(kind.paletteName);
        QWidget page;
        QWidget* object = factory.create(row.kind, {24, 35}, page);
        // The checks below dereference the object, so a kind that yields nothing has to stop the
        // test.
        ASSERT_TRUE(object);
        EXPECT_STREQ(object->metaObject()->className(), kind.className);
        EXPECT_EQ(object->parent(), &page);
        // The drop point (24, 35) snaps to (20, 40) on the 10 by 10 grid. The size is the kind's
        // default and is not snapped.
        EXPECT_EQ(object->geometry(), QRect(QPoint(20, 40), kind.defaultSize));
        // The page is not shown, so isVisible() would be false for its children. isHidden() tells
        // whether the object itself was left hidden.
        EXPECT_FALSE(object->isHidden());
        const QString name = QLatin1String(kind.paletteName) + u'1';
        EXPECT_EQ(object->objectName(), name);
        EXPECT_TRUE(valueAt(*object, "CommentName") == TDfmValue::fromString(name));
        // A second object, made straight from the registry without the factory, supplies the focus
        // policy to compare with.
        const Qt::FocusPolicy constructed = createRegistered(kind.className)->focusPolicy();
        if (row.leavesTabChain)
            EXPECT_FALSE(object->focusPolicy() & Qt::TabFocus);
        else
            EXPECT_EQ(object->focusPolicy(), constructed);
        for (const auto& [path, value] : row.expected) {
            // An empty result means that the class lacks the property, which is told apart from a
            // property with the wrong value.
            const std::optional<TDfmValue> actual = valueAt(*object, path);
            ASSERT_TRUE(actual) << "no property " << path;
            EXPECT_TRUE(*actual == value)
                << path << " is " << describe(*actual) << ", expected " << describe(value);
        }
    }
}

TEST(ObjectFactory, ShowsTheFirstTextInTheWidget)
{
    QWidget page;
    const TObjectFactory factory;
    // A QString: a deduced string builder would refer to temporaries that die on return.
    const auto shown = [&](TObjectKind kind) -> QString {
        QWidget* object = factory.create(kind, {}, page);
        // Some widgets show their text through "plainText", others through "text". A property that
        // the widget lacks gives an empty string, so the sum is the text of whichever exists.
        return object->property("plainText").toString() + object->property("text").toString();
    };
    EXPECT_EQ(shown(kindMemo), "New Memo");
    EXPECT_EQ(shown(kindRichText), "New RichText");
    EXPECT_EQ(shown(kindEdit), "New Edit");
    EXPECT_EQ(shown(kindLabel), "New Label");
    EXPECT_EQ(shown(kindCheckBox), "New CheckBox");
}

TEST(ObjectFactory, MakesNothingForCodesWithoutAKind)
{
    QWidget page;
    // The callback keeps a reference to this list, so the list is declared before the factory and
    // outlives it.
    std::vector<QString> named;
    const TObjectFactory factory(TObjectFactorySettings{
        {}, [&](const QString& name, const QString&) { named.push_back(name); }});
    // The codes include gaps between valid kinds as well as a negative number. Beyond the null
    // result, neither a child on the page nor a reported name may remain.
    for (const int code : {0, 10, 19, 22, -1})
        EXPECT_EQ(factory.create(code, {5, 5}, page), nullptr) << code;
    EXPECT_TRUE(page.children().isEmpty());
    EXPECT_TRUE(named.empty());
}

// A registered object of the class on the page under the name.
QWidget* addObject(QWidget& page, const char* className, const char* name)
{
    // The unique pointer gives up the object so that the page, its parent from the next line on,
    // can delete it.
    QWidget* object = createRegistered(className).release();
    object->setParent(&page);
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

TEST(ObjectFactory, NamesANewObjectWithTheFirstNameNoChildOfThePageHas)
{
    struct Existing {
        const char* className;
        const char* name;
    };
    struct Row {
        const char* what;
        std::vector<Existing> onPage;
        std::vector<Existing> onOtherPage;
        TObjectKind kind;
        const char* expected;
    };
    // The lowest free number wins, so Label1 and Label3 leave Label2. A name counts as taken
    // whatever the class of the child that has it, but it must match exactly: "label1", "Label01"
    // and "Label1 " with a trailing blank don't block Label1. Label99999999999 is beyond a 32-bit
    // integer and must not upset the search.
    const Row rows[] = {
        {"empty page", {}, {}, kindLabel, "Label1"},
        {"next number", {{"TMLabel", "Label1"}}, {}, kindLabel, "Label2"},
        {"gap reused", {{"TMLabel", "Label1"}, {"TMLabel", "Label3"}}, {}, kindLabel, "Label2"},
        {"other page not searched", {}, {{"TMLabel", "Label1"}}, kindLabel, "Label1"},
        {"letter case counts",
         {{"TMLabel", "label1"}, {"TMLabel", "LABEL2"}},
         {},
         kindLabel,
         "Label1"},
        {"a renamed object of another kind", {{"TMButton", "Label1"}}, {}, kindLabel, "Label2"},
        {"a plain child", {{"TImage", "Button1"}}, {}, kindButton, "Button2"},
        {"a longer palette name", {{"TMLabel", "Label1"}}, {}, kindALabel, "ALabel1"},
        {"only the number itself takes a name",
         {{"TMLabel", "Label01"},
          {"TMLabel", "Label+1"},
          {"TMLabel", "Label1 "},
          {"TMLabel", "Label0"},
          {"TMLabel", "Label-1"}},
         {},
         kindLabel,
         "Label1"},
        {"numbers past the integers",
         {{"TMLabel", "Label1"}, {"TMLabel", "Label99999999999"}},
         {},
         kindLabel,
         "Label2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QWidget page;
        QWidget otherPage;
        for (const Existing& existing : row.onPage)
            addObject(page, existing.className, existing.name);
        for (const Existing& existing : row.onOtherPage)
            addObject(otherPage, existing.className, existing.name);
        // The factory is a temporary that is gone after this statement. The object stays, as it
        // belongs to the page.
        QWidget* object = TObjectFactory().create(row.kind, {}, page);
        EXPECT_EQ(object->objectName(), row.expected);
    }
}

TEST(ObjectFactory, ReportsEveryNameItGivesToTheObjectList)
{
    std::vector<std::pair<QString, QString>> listed;
    const TObjectFactory factory(
        TObjectFactorySettings{{}, [&](const QString& name, const QString& palette) {
                                   listed.emplace_back(name, palette);
                               }});
    QWidget page;
    factory.create(kindLabel, {}, page);
    factory.create(kindLabel, {}, page);
    // This object did not come from create. Naming it replaces "FromTemplate" and has to reach the
    // callback as well, with the palette name of its class.
    QWidget* dropped = addObject(page, "TMRadioButton", "FromTemplate");
    EXPECT_EQ(factory.nameObject(*dropped, page), "RadioButton1");
    const std::vector<std::pair<QString, QString>> expected{
        {"Label1", "Label"}, {"Label2", "Label"}, {"RadioButton1", "RadioButton"}};
    // The comparison covers order and number too, so a name reported twice or late would fail.
    EXPECT_EQ(listed, expected);
}

// A paste names its copies in one go: each copy joins the page under the
// name it was copied with and is named at once, as one by one.
TEST(ObjectFactory, NamingInOneGoGivesTheNamesOneByOneWould)
{
    // Runs the same paste on a new page both ways, so that the two lists can differ just through
    // the naming mode.
    const auto namesGiven = [](bool inOneGo) {
        QWidget page;
        addObject(page, "TMLabel", "Label1");
        addObject(page, "TMLabel", "Label3");
        addObject(page, "TMButton", "Label5");
        addObject(page, "TMButton", "Button2");
        TObjectFactory factory;
        // Switched on once the first four objects are in place and before a copy arrives.
        if (inOneGo)
            factory.nameInOneGoOn(page);
        QStringList names;
        const std::pair<const char*, const char*> copies[] = {
            {"TMLabel", "Label3"}, {"TMButton", "Button2"}, {"TMLabel", "Label1"},
            {"TMLabel", "Label7"}, {"TMButton", "Label5"},  {"TMLabel", "Label2"},
            {"TMLabel", "Label3"}};
        // A copy joins the page under a name that may already be there, and nameObject must tell
        // its own use of the name from another child's. The copy called Label7 becomes Label6,
        // which frees Label7 for a later copy. A one-go mode that kept Label7 as taken would give
        // different names.
        for (const auto& [className, copiedName] : copies)
            names += factory.nameObject(*addObject(page, className, copiedName), page);
        return names;
    };
    const QStringList oneByOne = namesGiven(false);
    // The first copy finds Label1 and Label3 taken and gets Label2. The third finds 1, 2, 3 and 5
    // taken, the last by a button, and gets Label4; the fourth gets Label6. The buttons fill
    // Button1 and then, past the existing Button2, Button3.
    EXPECT_EQ(oneByOne, QStringList({"Label2", "Button1", "Label4", "Label6", "Button3", "Label7",
                                     "Label8"}));
    EXPECT_EQ(namesGiven(true), oneByOne);
}

TEST(ObjectFactory, RenamingAnObjectIgnoresItsOwnName)
{
    QWidget page;
    QWidget* object = addObject(page, "TMMemo", "Memo2");
    addObject(page, "TMMemo", "Memo1");
    // Memo1 is taken by the other object, and Memo2 is the object's own name, so it counts as
    // free. Counting it as taken would move the object on to Memo3 with each naming.
    EXPECT_EQ(TObjectFactory().nameObject(*object, page), "Memo2");
}

TEST(ObjectFactory, RefusesToNameAControlThatIsNoObject)
{
    QWidget page;
    // TImage is a registered class, yet not one that the factory gives names to.
    QWidget* backImage = addObject(page, "TImage", "BackImage");
    EXPECT_THROW(TObjectFactory().nameObject(*backImage, page), std::invalid_argument);
    // The refusal has to come before the name is touched.
    EXPECT_EQ(backImage->objectName(), "BackImage");
}

// Sets the order through the property table, so one helper serves the three classes with a check
// order. The object's class must be registered, as the lookup result is dereferenced, and must
// have a TOrder property.
void setTOrder(QWidget& object, int order)
{
    const TClassInfo& info = *TClassRegistry::instance().of(object);
    assignProperty(info.table(), info.target(&object), {"TOrder", TDfmValue::fromInteger(order)},
                   info.className);
}

TEST(ObjectFactory, PutsANewFormCheckObjectLastInTheCheck)
{
    struct Existing {
        const char* className;
        int order;
    };
    struct Row {
        const char* what;
        std::vector<Existing> onPage;
        TObjectKind kind;
        int expected;
    };
    // The new order is the highest one present plus 1, not the number of objects: orders 2, 7 and
    // 3 give 8. With -3 as the single order the result is -2, so the search for the highest must
    // not start from zero.
    const Row rows[] = {
        {"none yet", {}, kindEdit, 0},
        {"one check box", {{"TMCheckBox", 4}}, kindEdit, 5},
        {"the highest of all three kinds",
         {{"TMEdit", 2}, {"TMRadioButton", 7}, {"TMCheckBox", 3}},
         kindCheckBox,
         8},
        {"below zero", {{"TMRadioButton", -3}}, kindRadioButton, -2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QWidget page;
        // A label takes no part in the check order, and the order 20 on the other page must not be
        // seen either. If it were, the results would be 21.
        addObject(page, "TMLabel", "Label1");
        QWidget otherPage;
        setTOrder(*addObject(otherPage, "TMEdit", "Edit1"), 20);
        for (const Existing& existing : row.onPage)
            setTOrder(*addObject(page, existing.className, ""), existing.order);
        QWidget* object = TObjectFactory().create(row.kind, {}, page);
        EXPECT_TRUE(valueAt(*object, "TOrder") == TDfmValue::fromInteger(row.expected))
            << "TOrder " << describe(*valueAt(*object, "TOrder"));
    }
}

TEST(ObjectFactory, NumbersSuccessiveFormCheckObjectsInOrder)
{
    QWidget page;
    const TObjectFactory factory;
    // The kinds share one sequence. A sequence per kind would give 0 to the check box and the
    // radio button, and 1 to the second edit.
    for (const auto& [kind, order] : {std::pair{kindEdit, 0}, std::pair{kindCheckBox, 1},
                                      std::pair{kindRadioButton, 2}, std::pair{kindEdit, 3}}) {
        QWidget* object = factory.create(kind, {}, page);
        EXPECT_TRUE(valueAt(*object, "TOrder") == TDfmValue::fromInteger(order))
            << object->objectName().toStdString();
    }
}

} // namespace
