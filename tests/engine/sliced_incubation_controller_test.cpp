#include "engine/sliced_incubation_controller.h"
#include "support/settle.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class SlicedIncubationControllerTest : public ::testing::Test {
protected:
    QQmlEngine engine;
    engine::SlicedIncubationController controller;
    QQmlIncubator incubator{QQmlIncubator::Asynchronous};

    SlicedIncubationControllerTest() { engine.setIncubationController(&controller); }

    void incubate(const char *qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/Incubated.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        component.create(incubator);
    }

    bool madeInTime()
    {
        return QTest::qWaitFor([this] { return !incubator.isLoading(); }, testing_support::kSettleTimeoutMs);
    }
};

// What made items ask for in turn (a loader's item, a repeater's delegates) is made too, to the last.
TEST_F(SlicedIncubationControllerTest, MakesNestedAsynchronousItemsToTheEnd)
{
    incubate("import QtQuick\n"
             "Item {\n"
             "  property Item deepest: outer.item ? outer.item.inner.item : null\n"
             "  Loader { id: outer; asynchronous: true\n"
             "    sourceComponent: Column {\n"
             "      property alias inner: inner\n"
             "      Repeater { model: 50; Rectangle { width: 4; height: 4 } }\n"
             "      Loader { id: inner; asynchronous: true; sourceComponent: Item { objectName: \"deepest\" } }\n"
             "    }\n"
             "  }\n"
             "}");
    EXPECT_TRUE(incubator.isLoading()) << "nothing is made in the caller's turn";
    ASSERT_TRUE(madeInTime());
    ASSERT_TRUE(incubator.isReady());
    const std::unique_ptr<QObject> root(incubator.object());
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->property("deepest").value<QObject *>() != nullptr; },
                                testing_support::kSettleTimeoutMs));
    EXPECT_EQ(root->property("deepest").value<QObject *>()->objectName(), QStringLiteral("deepest"));
}

// A large item is made over many turns of the event loop: what else is due runs in between, so the
// window keeps drawing frames and taking input while it is made.
TEST_F(SlicedIncubationControllerTest, LetsOtherEventsRunWhileMaking)
{
    incubate("import QtQuick\nItem { Repeater { model: 5000; Item { width: 4; height: 4 } } }");
    bool madeWhenTimerRan = true;
    QTimer::singleShot(0, &controller, [&] { madeWhenTimerRan = !incubator.isLoading(); });
    ASSERT_TRUE(madeInTime());
    EXPECT_FALSE(madeWhenTimerRan);
    delete incubator.object();
}

} // namespace
