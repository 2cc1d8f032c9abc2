#include "completed_practice_quiz.h"
#include "fake_server/practice_materials.h"
#include "fake_server/server_fault.h"
#include "practice_pages_fixture.h"

#include <QSGRendererInterface>

namespace {

using namespace practice_testing;
using namespace std::chrono_literals;

// The practice tab as the first route under the application's navigator, its document downloaded for real from the
// fake server through the loading overlay.
class PracticeTabDownloadViewsTest : public PracticePagesFixture {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    PracticeTabDownloadViewsTest()
    {
        tavrimo::PracticeMainContent main{12,
                                          {QStringLiteral("Перечень станций"),
                                           QStringLiteral("https://%1/materials/osce.pdf").arg(server.hostAndPort())},
                                          {}};
        for (int id = 1; id <= 12; ++id)
            main.items.append(
                tavrimo::PracticeStationItem{tavrimo::PracticeStationId{id, kPracticeCourse},
                                             QStringLiteral("%1 Базовая сердечно-лёгочная реанимация").arg(id)});
        practiceContent.course = kPracticeCourse;
        practiceContent.mainContent = main;
        courses.current.add(kPracticeCourse);
        home = [this](tavrimo::Route &route) { return assembly.practiceTab(kPracticeCourse, &route); };
        // The document takes its time: the overlay stays until "Отмена".
        server.setFault("/materials/", testing_support::ServerFault::slow(10min));
    }

    // The station row that lies under the centre of `item`, if any.
    QQuickItem *stationUnder(QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        for (int id = 1; id <= 12; ++id) {
            QQuickItem *row = find(QStringLiteral("station%1").arg(id));
            if (row && row->contains(row->mapFromScene(centre)))
                return row;
        }
        return nullptr;
    }
};

// The first click of a double click on "Отмена" stops the download and the overlay goes; the second, a person's
// 130 ms later, lands where the button was and must not open the station row under it.
TEST_F(PracticeTabDownloadViewsTest, ADoubleClickOnTheOverlaysStopOpensNothingUnderIt)
{
    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(open(size));
        ASSERT_TRUE(settled([&] { return find(QStringLiteral("downloadIcon")) && find(QStringLiteral("station1")); }));
        ASSERT_TRUE(testing_support::clickCentre(window, find(QStringLiteral("downloadIcon"))));
        ASSERT_TRUE(settled([&] { return find(QStringLiteral("stopLoading")); }));
        ASSERT_TRUE(stationUnder(find(QStringLiteral("stopLoading")))) << "no station row lies under \"Отмена\"";

        ASSERT_TRUE(testing_support::doubleClickCentre(window, find(QStringLiteral("stopLoading")), 130));
        ASSERT_TRUE(settled([&] { return !view->property("overlayShown").toBool(); }));
        EXPECT_EQ(routeNames(), QStringList{"/"});

        // A click of its own, once the double click is over, opens the station.
        ASSERT_TRUE(testing_support::clickCentre(window, find(QStringLiteral("station1"))));
        EXPECT_TRUE(settled([&] { return routeNames().size() == 2; }));
        router.navigator()->maybePop();
        ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));
    }
}

// A document that comes after a moment: the overlay goes by itself, and a click on a station row made the moment it
// goes opens the station, at once and every time.
TEST_F(PracticeTabDownloadViewsTest, AClickTheMomentTheDocumentArrivesOpensTheStation)
{
    testing_support::mountPracticeMaterials(server);
    server.setFault("/materials/", testing_support::ServerFault::slow(300ms));
    ASSERT_TRUE(open());
    ASSERT_TRUE(settled([&] { return find(QStringLiteral("downloadIcon")) && find(QStringLiteral("station1")); }));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(testing_support::clickCentre(window, find(QStringLiteral("downloadIcon"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->property("overlayShown").toBool(); }));
        QQuickItem *station = find(QStringLiteral("station1"));
        ASSERT_TRUE(station);
        const QPoint centre = station->mapToScene(station->boundingRect().center()).toPoint();
        QTest::mouseMove(&window, centre);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->property("overlayShown").toBool(); },
                                    testing_support::kSettleTimeoutMs));
        QTest::mousePress(&window, Qt::LeftButton, {}, centre);
        QTest::qWait(testing_support::kClickHoldMs);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, centre);
        EXPECT_EQ(revealer.revealed.size(), attempt) << "the document did not arrive";
        ASSERT_TRUE(settled([&] { return routeNames().size() == 2; })) << "the click was lost";
        router.navigator()->maybePop();
        ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));
    }
}

} // namespace
