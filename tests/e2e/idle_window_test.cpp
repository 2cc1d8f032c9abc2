#include "e2e_fixture.h"

#include "components/navigation/navigator.h"
#include "components/navigation/route.h"
#include "courses/screens/catalogue/sections_list_cubit.h"
#include "courses/screens/home/home_page.h"
#include "courses/screens/home/home_page_bloc.h"
#include "domain/entities/home_pages.h"
#include "fake_server/content_store.h"
#include "support/case_name.h"
#include "support/settle.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace e2e {
namespace {

using namespace tavrimo;

// The frames the window swaps while nobody touches it. The wait is the measurement itself: an idle
// window swaps none, however long it is looked at.
int framesSwappedInTwoSeconds(QQuickWindow &window)
{
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; });
    QTest::qWait(2000);
    QObject::disconnect(counting);
    return frames;
}

int framesSwappedWhileIdle(AppSession &session)
{
    settleForPicture(session);
    return framesSwappedInTwoSeconds(session.window());
}

// A window left alone costs nothing: no hidden spinner or other animation keeps it drawing.
TEST_F(EndToEndTest, TheCatalogueAndTheHomePageDrawNothingWhileIdle)
{
    AppSession session(options());
    session.start();
    auto &catalogue = session.holderOn<SectionsListCubit>(session.waitForPage(QStringLiteral("SectionsListPage")));
    waitUntil([&] { return catalogue.kind() == QLatin1String("data"); }, QStringLiteral("the catalogue"));
    EXPECT_EQ(framesSwappedWhileIdle(session), 0) << "the catalogue";

    pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    session.waitForPage(QStringLiteral("HomePageView"));
    EXPECT_EQ(framesSwappedWhileIdle(session), 0) << "the home page";
}

// Each tab's first visit at the smallest window, by its item in the sidebar: once the tab has come to rest it
// draws nothing more. Every frame draws the whole window again, which a machine without a GPU pays for, so
// nothing out of sight (a list still making its rows below the fold) may keep the window drawing.
TEST_F(EndToEndTest, EachTabsFirstVisitDrawsNothingOnceItHasComeToRest)
{
    AppSession session(options());
    session.start();
    pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    session.resize({800, 600});
    HomePage &home = session.holderOn<HomePage>(session.waitForPage(QStringLiteral("HomePageView")));
    HomePageBloc &tabs = *home.bloc();
    waitUntil([&] { return !tabs.pages().isEmpty(); }, QStringLiteral("the course's tabs"));
    const QVariantList offered = tabs.pages();
    const QVariantList items = home.destinations();
    ASSERT_GE(offered.size(), 4);
    for (qsizetype i = 0; i < offered.size(); ++i) {
        const int page = offered.at(i).toInt();
        SCOPED_TRACE(kHomePagesNames.at(page));
        if (tabs.currentPage() != page)
            session.click(items.at(i).toMap().value(QStringLiteral("label")).toString());
        waitUntil([&] { return tabs.currentPage() == page; }, QStringLiteral("the chosen tab"));
        settleForPicture(session);
        // Data read for the tab as it is made may come a frame or two later: the window is watched after that.
        QTest::qWait(250);
        EXPECT_EQ(framesSwappedInTwoSeconds(session.window()), 0);
    }
}

struct CoveringRoute {
    const char *name;
    Route::Kind kind;
};

void PrintTo(const CoveringRoute &cover, std::ostream *out)
{
    *out << cover.name;
}

class CoveredSpinnerTest : public EndToEndTest, public ::testing::WithParamInterface<CoveringRoute> {
protected:
    // A plain page to lay over the catalogue.
    QUrl coverView()
    {
        const QString path = served.scratch.filePath(QStringLiteral("PlainPage.qml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nRectangle { implicitWidth: 300; implicitHeight: 200; color: \"white\" }\n");
        return QUrl::fromLocalFile(path);
    }
};

// The catalogue's spinner turns for as long as its download hangs; a route laid over it stops it, and
// taking the route away starts it again.
TEST_P(CoveredSpinnerTest, ACoveredSpinnerDrawsNothing)
{
    server.setFault(QByteArray(testing_support::ContentStore::kCourseRoot) + "main_map.bin",
                    testing_support::ServerFault{testing_support::ServerFault::Kind::Stall});
    AppSession session(options());
    session.start();
    auto &catalogue = session.holderOn<SectionsListCubit>(session.waitForPage(QStringLiteral("SectionsListPage")));
    waitUntil([&] { return catalogue.kind() == QLatin1String("loading"); }, QStringLiteral("the catalogue's spinner"));
    QQuickWindow &window = session.window();
    ASSERT_TRUE(testing_support::settleRoutes(window, session.navigator()));
    ASSERT_TRUE(testing_support::loadingShown(window));
    EXPECT_GT(framesSwappedInTwoSeconds(window), 0) << "a turning spinner draws";

    const QUrl view = coverView();
    session.navigator().push(std::make_unique<Route>(GetParam().kind, std::nullopt, [view](Route &) {
        return Page{view, {}};
    }));
    ASSERT_TRUE(testing_support::settleRoutes(window, session.navigator()));
    EXPECT_EQ(catalogue.kind(), QLatin1String("loading"));
    EXPECT_EQ(framesSwappedInTwoSeconds(window), 0) << "the spinner under the cover";

    ASSERT_TRUE(session.navigator().maybePop());
    ASSERT_TRUE(testing_support::settleRoutes(window, session.navigator()));
    EXPECT_TRUE(testing_support::loadingShown(window)) << "the spinner turns again once uncovered";
}

INSTANTIATE_TEST_SUITE_P(Covers, CoveredSpinnerTest,
                         ::testing::Values(CoveringRoute{"page", Route::Kind::Push},
                                           CoveringRoute{"dialog", Route::Kind::Dialog}),
                         testing_support::byName);

} // namespace
} // namespace e2e
