/*
 * Checks a QML item loader against small pages built from inline source. The first tests cover
 * what it loads, how sizes pass between the loader and its item, and what a switch or a
 * deactivation leaves behind. The asynchronous ones install a controller that they drive step by
 * step, so that they can look at an item while it is half made. The last one shows a window and
 * follows the keyboard focus as the loaded control is replaced.
 */
#include "support/qml_fixture.h"
#include "support/view_probes.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace tavrimo {
namespace {

using BoundLoaderTest = testing::QmlFixture;

QQuickItem *loadedItem(QObject *loader)
{
    // The item property is null while nothing is loaded, and then so is the result; callers check
    // it before use.
    return qobject_cast<QQuickItem *>(loader->property("item").value<QObject *>());
}

TEST_F(BoundLoaderTest, LoadsABoundComponentThatReadsItsFilesIds)
{
    const auto root = create(R"(
        pragma ComponentBehavior: Bound
        import QtQuick
        import Tavrimo
        Item {
            id: page
            property string word: "слово"
            property alias loader: loader
            BoundLoader {
                id: loader
                sourceComponent: Text { text: page.word }
            }
        })");
    ASSERT_TRUE(root);
    auto *loader = root->property("loader").value<QObject *>();
    QQuickItem *text = loadedItem(loader);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->parentItem(), loader);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("слово"));
    // Changing the word afterwards shows that the text is a live binding to page and not a value
    // read once at loading.
    root->setProperty("word", QStringLiteral("другое"));
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("другое"));
}

TEST_F(BoundLoaderTest, AGivenSizeIsPassedToTheItem)
{
    const auto loader = create(R"(
        import QtQuick
        import Tavrimo
        BoundLoader {
            width: 300; height: 200
            sourceComponent: Item { implicitWidth: 40; implicitHeight: 30 }
        })");
    ASSERT_TRUE(loader);
    QQuickItem *item = loadedItem(loader.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->size(), QSizeF(300, 200));
    // The item must follow later changes of the loader's size too, not only the size it was loaded
    // with.
    loader->setProperty("width", 120);
    EXPECT_EQ(item->width(), 120);
    // The loader's own natural size is still the item's.
    EXPECT_EQ(loader->property("implicitWidth").toDouble(), 40);
}

TEST_F(BoundLoaderTest, WithoutASizeItTakesTheItemsSize)
{
    const auto loader = create(R"(
        import QtQuick
        import Tavrimo
        BoundLoader {
            sourceComponent: Item { implicitWidth: 40; implicitHeight: 30 }
        })");
    ASSERT_TRUE(loader);
    auto *self = qobject_cast<QQuickItem *>(loader.get());
    QQuickItem *item = loadedItem(loader.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(self->size(), QSizeF(40, 30));
    item->setImplicitWidth(90);
    EXPECT_EQ(self->width(), 90);
    // An explicit height leaves implicitHeight at 30, so the loader has to follow the item's real
    // size, not just its implicit one.
    item->setHeight(55);
    EXPECT_EQ(self->height(), 55);
}

TEST_F(BoundLoaderTest, ASwitchReplacesTheItemAndInactiveLeavesNone)
{
    const auto loader = create(R"(
        import QtQuick
        import Tavrimo
        BoundLoader {
            property bool second: false
            sourceComponent: second ? two : one
            Component { id: one; Item { objectName: "one"; implicitWidth: 10 } }
            Component { id: two; Item { objectName: "two"; implicitWidth: 20 } }
        })");
    ASSERT_TRUE(loader);
    // Made after create has loaded the first item, so the count of 1 below belongs to the switch
    // alone.
    QSignalSpy loads(loader.get(), SIGNAL(loaded()));
    // A QPointer turns null by itself when the item is deleted, so the check after the switch
    // holds whether the old item is already deleted or has only left the scene.
    QPointer<QQuickItem> first = loadedItem(loader.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), QStringLiteral("one"));

    loader->setProperty("second", true);
    QQuickItem *replacement = loadedItem(loader.get());
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->objectName(), QStringLiteral("two"));
    EXPECT_EQ(loads.count(), 1);
    // The old item leaves the scene at once and is deleted on a later turn.
    EXPECT_TRUE(!first || first->parentItem() == nullptr);
    EXPECT_EQ(loader->property("implicitWidth").toDouble(), 20);

    loader->setProperty("active", false);
    EXPECT_EQ(loadedItem(loader.get()), nullptr);
    EXPECT_EQ(loader->property("implicitWidth").toDouble(), 0);
    // The second flag is still true, so activating again must make an item from two, not from one.
    loader->setProperty("active", true);
    ASSERT_NE(loadedItem(loader.get()), nullptr);
    EXPECT_EQ(loadedItem(loader.get())->objectName(), QStringLiteral("two"));
}

// An asynchronous loader over an item of many parts, each a step of its making, held out of the scene while `holds`.
QByteArray asynchronousLoader(const char *holds)
{
    QByteArray parts;
    for (int i = 0; i < 12; ++i)
        parts += "Rectangle { width: 10; height: 10 }\n";
    // The text in holds is pasted in as a QML expression, so "loading || held" becomes a binding
    // that is worked out again when either property changes.
    return "import QtQuick\n"
           "import Tavrimo\n"
           "BoundLoader {\n"
           "    property bool held: false\n"
           "    asynchronous: true\n"
           "    holdsItemOut: "
        + QByteArray(holds) + "\n    sourceComponent: Column {\n" + parts + "}\n}\n";
}

// Made in the loader's scene, a half-made item asks its window for a frame at each step, hidden or not; held out of
// it while loading, it joins the loader whole, and held out longer, when let go.
TEST_F(BoundLoaderTest, AnItemHeldOutOfTheSceneJoinsTheLoaderWhenLetGo)
{
    // Asynchronous creation advances through the engine's controller, so the test decides how far
    // it gets. Declared before the loaders, the controller also outlives them.
    testing::StepwiseIncubation incubation;
    engine.setIncubationController(&incubation);
    const struct {
        const char *holds;
        bool placedWhileMade;
        bool placedWhole;
    } cases[] = {{"false", true, true}, {"loading", false, true}, {"loading || held", false, false}};
    for (const auto &[holds, placedWhileMade, placedWhole] : cases) {
        SCOPED_TRACE(holds);
        const auto loader = create(asynchronousLoader(holds));
        ASSERT_TRUE(loader);
        // Only the third case names held in its expression, so this changes nothing for the other
        // two.
        loader->setProperty("held", true);
        QSignalSpy loads(loader.get(), SIGNAL(loaded()));
        // A budget of 0 ms ends each call after little work, so the loop can stop as soon as the
        // item can be reached; the count ends it if no item ever appears.
        while (!loadedItem(loader.get()) && incubation.incubatingObjectCount() > 0)
            incubation.incubateFor(0);
        // The parent checked next says something only while the item is half made.
        ASSERT_TRUE(loader->property("loading").toBool()) << "made in one step";
        QQuickItem *made = loadedItem(loader.get());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->parentItem() == loader.get(), placedWhileMade);

        while (incubation.incubatingObjectCount() > 0)
            incubation.incubateFor(0);
        EXPECT_FALSE(loader->property("loading").toBool());
        EXPECT_EQ(made->childItems().size(), 12);
        EXPECT_EQ(loads.count(), 1);
        EXPECT_EQ(made->parentItem() == loader.get(), placedWhole);
        // Lets the third case go: loading is false by now, so held was the last thing keeping the
        // item out. In the first two the item is in place already.
        loader->setProperty("held", false);
        EXPECT_EQ(made->parentItem(), loader.get());
    }
}

TEST_F(BoundLoaderTest, FinishingAnAsynchronousLoadMakesTheRestAtOnce)
{
    testing::StepwiseIncubation incubation;
    engine.setIncubationController(&incubation);
    const auto loader = create(asynchronousLoader("loading"));
    ASSERT_TRUE(loader);
    QSignalSpy loads(loader.get(), SIGNAL(loaded()));
    incubation.incubateFor(0);
    ASSERT_TRUE(loader->property("loading").toBool());

    // Called by name, as the test knows the loader only as a QObject. Once loading is false the
    // expression that held the item out is false too, so the item must also be in the loader when
    // the call returns.
    QMetaObject::invokeMethod(loader.get(), "finishLoading");
    EXPECT_FALSE(loader->property("loading").toBool());
    EXPECT_EQ(incubation.incubatingObjectCount(), 0);
    QQuickItem *made = loadedItem(loader.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parentItem(), loader.get());
    EXPECT_EQ(made->childItems().size(), 12);
    EXPECT_EQ(loads.count(), 1);
}

// A bar's slot between two controls whose item, a control, holds the keyboard and goes: a control that takes its
// place takes the keyboard, else the control before the slot does; one still being made is not a stop yet.
TEST_F(BoundLoaderTest, AControlThatGoesWithTheKeyboardHandsItToTheOneInItsPlaceElseToTheOneBefore)
{
    testing::StepwiseIncubation incubation;
    engine.setIncubationController(&incubation);
    const auto incubateAll = [&] {
        while (incubation.incubatingObjectCount() > 0)
            incubation.incubateFor(0);
    };
    const struct {
        const char *takesPlace;
        bool asynchronous;
        const char *holds;
    } cases[] = {
        {"wrapped", false, "new"}, {"bare", false, "new"},      {"plain", false, "before"},
        {"none", false, "before"}, {"wrapped", true, "before"},
    };
    for (const auto &[takesPlace, asynchronous, holds] : cases) {
        SCOPED_TRACE(std::string(takesPlace) + (asynchronous ? ", still being made" : ""));
        const auto root = create(R"(
            pragma ComponentBehavior: Bound
            import QtQuick
            import Tavrimo
            Window {
                id: window
                width: 600; height: 100; visible: true
                property bool asynchronous: false
                property string slot: "old"
                Row {
                    TvButton { objectName: "before"; title: "До" }
                    BoundLoader {
                        passesKeyboardOn: true
                        asynchronous: window.asynchronous
                        sourceComponent: ({old: old, wrapped: wrapped, bare: bare, plain: plain})[window.slot] ?? null
                    }
                    TvButton { objectName: "after"; title: "После" }
                }
                Component { id: old; Item { implicitWidth: 100; implicitHeight: 48; TvButton { objectName: "old"; title: "Удалить" } } }
                Component { id: wrapped; Item { implicitWidth: 100; implicitHeight: 48; TvButton { objectName: "new"; title: "Найти" } } }
                Component { id: bare; TvTextField { objectName: "new"; width: 100 } }
                Component { id: plain; Item { implicitWidth: 100; implicitHeight: 48 } }
            })");
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        ASSERT_TRUE(window);
        // Set before the slot changes, so that the replacement is what gets made in steps.
        root->setProperty("asynchronous", asynchronous);
        incubateAll();
        // Keyboard focus needs an active window, and the old control must hold it before it is
        // taken away, else there is nothing to hand over.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(testing_support::tabTo(*window, root->findChild<QQuickItem *>(QStringLiteral("old")), 2));

        root->setProperty("slot", QString::fromLatin1(takesPlace));
        // Asked twice, before and after the rest is made. In the last case the new control is not
        // ready at first, so the focus goes to the control before the slot, and it must stay there
        // once the new one is finished.
        EXPECT_TRUE(testing_support::focusIsIn(*window, root->findChild<QQuickItem *>(QString::fromLatin1(holds))));
        incubateAll();
        EXPECT_TRUE(testing_support::focusIsIn(*window, root->findChild<QQuickItem *>(QString::fromLatin1(holds))))
            << "once made";
    }
}

} // namespace
} // namespace tavrimo
