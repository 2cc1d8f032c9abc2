/*
 * Checks that the home page runs its ready actions once per readiness, even when the GUI thread is
 * blocked while the render thread goes on swapping frames. The fixture puts the page beside a
 * spinner, whose animation keeps new frames coming, and counts runs in offers. The test feeds the
 * flags, blocks the GUI thread, and then lets the event loop run before it reads the count.
 */
#include "components/render_thread/render_thread_window.h"
#include "courses/screens/home/home_fakes.h"
#include "courses/screens/home/home_page.h"
#include "support/fake_crash_reporter.h"
#include "support/qml_fixture.h"
#include "support/settle.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

using namespace std::chrono_literals;

// The home page in a window where a spinner turns on the render thread, its tabs stand-ins.
class HomeReadyActionsTest : public QmlFixture {
protected:
    HomeReadyActionsTest()
    {
        const auto standIn = [](QObject *) {
            return HomeTab{QUrl::fromLocalFile(QStringLiteral(HOME_TEST_VIEWS "/StandInTab.qml")),
                           {{QStringLiteral("title"), QStringLiteral("Тесты")}}};
        };
        // Only the first action counts; the other two do nothing, so offers is the number of runs.
        auto *readyTrigger = new OnAppReadyTriggerCubit({[this]() -> QCoro::Task<> {
                                                             ++offers;
                                                             co_return;
                                                         },
                                                         []() -> QCoro::Task<> { co_return; }, [] {}},
                                                        crashReporter);
        page = std::make_unique<HomePage>(CourseId{"c"}, HomeTabBuilders{standIn, standIn, standIn, standIn, standIn},
                                          new HomePageBloc(std::make_unique<LoadAvailablePagesInteractor>(courses)),
                                          readyTrigger);
        page->bloc()->setParent(page.get());
        readyTrigger->setParent(page.get());

        window.resize(800, 600);
        window.show();
        QQmlComponent component(&engine);
        // The outer item has no parent when it is created. Its anchors take hold once it is put
        // under the window's content item, and the page view then fills the window.
        component.setData("import QtQuick\nimport Tavrimo\nimport Tavrimo.Kit\n"
                          "Item { anchors.fill: parent\n"
                          "  required property HomePage home\n"
                          "  HomePageView { anchors.fill: parent; home: parent.home }\n"
                          "  Spinner { width: 36; height: 36 } }",
                          QUrl(QStringLiteral("qrc:/Tavrimo/tests/View.qml")));
        root.reset(component.createWithInitialProperties({{"home", QVariant::fromValue<QObject *>(page.get())}}));
        EXPECT_TRUE(root != nullptr) << component.errorString().toStdString();
        if (auto *item = qobject_cast<QQuickItem *>(root.get()))
            item->setParentItem(window.contentItem());
        // A window draws only once it is exposed, so the test must not start counting frames
        // earlier.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~HomeReadyActionsTest() override
    {
        // Called while the window and the root item both still exist, before the item is
        // destroyed.
        quiet(window, root.get());
        root.reset();
    }

    FlagsCoursesRepository courses;
    FakeCrashReporter crashReporter;
    int offers = 0;
    // Declared before window and root, so the page is still there when those two are destroyed.
    std::unique_ptr<HomePage> page;
    QQuickWindow window;
    std::unique_ptr<QObject> root;
};

// The page opens on a slow machine: the tabs are made while the render thread swaps frame after frame.
TEST_F(HomeReadyActionsTest, TheReadyActionsRunOnceWhileTheGuiThreadFallsBehind)
{
    // With both flags known the page can make its tabs, which starts the first readiness.
    courses.flags("c").practice.add(false);
    courses.flags("c").multiCases.add(false);
    EXPECT_GT(framesSwappedWhileBusy(window, 200ms), 1) << "the render thread swaps frames on its own";
    // Lets the GUI thread handle what piled up while it was blocked. Several frames were swapped
    // in that time, yet the actions may run only once.
    QTest::qWait(300);
    EXPECT_EQ(offers, 1);

    // Loading the tabs again is a readiness of its own.
    page->load();
    EXPECT_GT(framesSwappedWhileBusy(window, 200ms), 1);
    QTest::qWait(300);
    EXPECT_EQ(offers, 2);
}

} // namespace
} // namespace tavrimo::testing
