#include "render_thread_window.h"
#include "support/qml_fixture.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

using namespace std::chrono_literals;

// A spinner turns on the render thread beside the waiting item, as the loading indicators do.
class AfterNextFrameTest : public QmlFixture {
protected:
    AfterNextFrameTest()
    {
        window.resize(200, 200);
        window.show();
        root = create("import QtQuick\nimport Tavrimo.Kit\n"
                      "Item { id: top; width: 200; height: 200\n"
                      "  property int drawnCount: 0\n"
                      "  Spinner { width: 36; height: 36 }\n"
                      "  AfterNextFrame { objectName: 'wait'; onDrawn: top.drawnCount++ } }");
        auto *item = qobject_cast<QQuickItem *>(root.get());
        if (item)
            item->setParentItem(window.contentItem());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~AfterNextFrameTest() override
    {
        quiet(window, root.get());
        root.reset();
    }

    void request() { QMetaObject::invokeMethod(root->findChild<QObject *>("wait"), "request"); }
    void cancel() { QMetaObject::invokeMethod(root->findChild<QObject *>("wait"), "cancel"); }
    int drawn() const { return root->property("drawnCount").toInt(); }

    // Holds the GUI thread while frames pile up, then lets it catch up with them.
    void fallBehind()
    {
        EXPECT_GT(framesSwappedWhileBusy(window, 200ms), 1) << "the render thread swaps frames on its own";
        QTest::qWait(200);
    }

    QQuickWindow window;
    std::unique_ptr<QObject> root;
};

TEST_F(AfterNextFrameTest, SaysOnceThatAFrameWasDrawnHoweverManyTheRenderThreadSwappedMeanwhile)
{
    request();
    fallBehind();
    EXPECT_EQ(drawn(), 1);

    // A request made while one waits joins it.
    request();
    request();
    fallBehind();
    EXPECT_EQ(drawn(), 2);
}

TEST_F(AfterNextFrameTest, ACancelledWaitSaysNothing)
{
    request();
    EXPECT_GT(framesSwappedWhileBusy(window, 200ms), 1);
    cancel();
    QTest::qWait(200);
    EXPECT_EQ(drawn(), 0);
}

// A wait whose item leaves the window ends: that window's frames no longer show it. Back in a window, it waits anew.
TEST_F(AfterNextFrameTest, AWaitEndsWhenItsItemLeavesTheWindowAndStartsAgainInOne)
{
    auto *wait = qobject_cast<QQuickItem *>(root->findChild<QObject *>("wait"));
    ASSERT_TRUE(wait);
    request();
    wait->setParentItem(nullptr);
    EXPECT_GT(framesSwappedWhileBusy(window, 200ms), 1);
    QTest::qWait(200);
    EXPECT_EQ(drawn(), 0);

    wait->setParentItem(qobject_cast<QQuickItem *>(root.get()));
    request();
    fallBehind();
    EXPECT_EQ(drawn(), 1);
}

} // namespace
} // namespace tavrimo::testing
