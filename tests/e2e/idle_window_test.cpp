#include "e2e_fixture.h"

#include "components/navigation/navigator.h"
#include "components/navigation/route.h"
#include "courses/screens/catalogue/sections_list_cubit.h"
#include "courses/screens/home/home_page.h"
#include "courses/screens/home/home_page_bloc.h"
#include "domain/entities/home_pages.h"
#include "fake_server/content_store.h"
#include "quiz/screens/quiz/questions_pager_cubit.h"
#include "support/case_name.h"
#include "support/settle.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <typeinfo>

namespace e2e {
namespace {

using namespace tavrimo;

// Qt's own caches sweep themselves on long timers of their own, as they do in any program.
bool isQtCacheSweep(const QObject &receiver)
{
    const QByteArray type = typeid(receiver).name();
    return type.contains("QFontCache") || type.contains("QQuickPixmapStore");
}

// Counts the timer events the UI thread handles, but for Qt's cache sweeps: each one woke the thread.
class WakeUpCounter final : public QObject {
public:
    int wakeUps = 0;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if ((event->type() == QEvent::Timer || event->type() == QEvent::ZeroTimerEvent) && !isQtCacheSweep(*receiver))
            ++wakeUps;
        return false;
    }
};

struct IdleLook {
    int framesSwapped = 0;
    int wakeUps = 0;
};

// What the window does in two seconds while nobody touches it. The wait is the measurement itself: an idle
// window swaps no frame and wakes its thread for nothing, however long it is looked at.
IdleLook lookForTwoSeconds(QQuickWindow &window)
{
    IdleLook look;
    WakeUpCounter counter;
    const QMetaObject::Connection counting =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&look] { ++look.framesSwapped; });
    QCoreApplication::instance()->installEventFilter(&counter);
    QTest::qWait(2000);
    QCoreApplication::instance()->removeEventFilter(&counter);
    QObject::disconnect(counting);
    look.wakeUps = counter.wakeUps;
    return look;
}

int framesSwappedInTwoSeconds(QQuickWindow &window)
{
    return lookForTwoSeconds(window).framesSwapped;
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

// A quiz page at rest, whether its training was started just now or restored at the start from the quiz left
// running, neither draws nor wakes the UI thread: nothing ticks for a quiz that shows no time. The start-up's
// own work goes on for a moment after the page shows (the pages under it, the checks it leaves for later), so
// the window is looked at a few times; one that something keeps waking is never found at rest.
TEST_F(EndToEndTest, AQuizPageStartedOrRestoredAtTheStartComesToRest)
{
    const auto expectToComeToRest = [](AppSession &session, const char *what) {
        settleForPicture(session);
        IdleLook look = lookForTwoSeconds(session.window());
        for (int looks = 1; looks < 5 && (look.framesSwapped > 0 || look.wakeUps > 0); ++looks)
            look = lookForTwoSeconds(session.window());
        EXPECT_EQ(look.framesSwapped, 0) << what;
        EXPECT_EQ(look.wakeUps, 0) << what;
    };
    {
        AppSession first(options());
        first.start();
        pickCourse(first, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        trainBlock(first, 1);
        QuestionsPagerCubit &pager = waitForQuizPager(first);
        const QuizStateInProgress quiz = runningQuiz(first);
        answerQuestionInView(pager, answerOf(quiz, quiz.currentQuestionId, true));
        expectToComeToRest(first, "a training started afresh");
    }
    AppSession restarted(options());
    restarted.start();
    waitForQuizPager(restarted);
    expectToComeToRest(restarted, "the training restored at the start");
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
