/*
 * Shows the day-finished page in a real window and judges the fire animation by the pixels it
 * draws. The fixture starts the finish on a state holder with fakes behind it and then loads the
 * page bound to it, so the remaining wait is for the fire. One test follows the animation from its
 * first flame to its last frame and through a window resize, in several layouts. The other gives
 * the player files it cannot play and expects the page to show its details all the same.
 */
#include "common/async/run_detached.h"
#include "streak/screens/finish_streak_quiz_interactor.h"
#include "streak/screens/streak_quiz_result_cubit.h"
#include "streak_fakes.h"
#include "support/qml_fixture.h"
#include "support/shown_view.h"
#include "support/view_probes.h"
#include "support/virtual_timer_source.h"

#include <QFile>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tavrimo::testing::day_finished_fire {
namespace {

using testing_support::AnsweringReports;
using testing_support::FakeStreakSource;

// The name also becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct Layout {
    const char *name;
    QSize size;
    bool dark;
};

// The box around the flame's colours inside `area` of `image`; empty when none is drawn there.
QRect flameIn(const QImage &image, const QRect &area)
{
    QRect box;
    // Clipping to the image keeps pixelColor() within its bounds when the area reaches past the
    // window.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Accepts yellow to orange: (255, 160, 40) counts, while white fails on green and
            // blue, and pure red fails on green. Uniting with the null rectangle gives the pixel
            // itself, so the first match starts the box.
            if (colour.red() > 200 && colour.green() > 100 && colour.green() < 230 && colour.blue() < 110)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The day-finished page alone, its state holder over a server that answers at once, so that only
// the fire decides when the details appear.
class DayFinishedFireTest : public QmlFixture {
protected:
    // Qt wants the graphics API chosen before the first window is created, so this happens once,
    // ahead of the suite's tests.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    DayFinishedFireTest()
    {
        // The count of 21 is read back from the page later, which shows that this reply reached
        // it.
        Streak streak;
        streak.currentStreak = 21;
        streak.weekDayStatuses = {DayStatus::completed, DayStatus::completed, DayStatus::completed, DayStatus::empty,
                                  DayStatus::empty,     DayStatus::empty,     DayStatus::empty};
        reports.reply = FinishStreakDay{FinishStreakDayResult::added, streak, std::nullopt};
    }

    // Shows the page playing `fireSource`, or the application's own fire when it is empty.
    QQuickItem *show(QSize size, bool dark, const QUrl &fireSource = {})
    {
        // The previous view goes first, because it is bound to the cubit that the next statement
        // replaces and destroys.
        shown.root.reset();
        // A fixed date, a fixed attempt id and a picker that returns 0 remove the clock and chance
        // from the page.
        cubit = std::make_unique<StreakQuizResultCubit>(
            std::make_unique<FinishStreakQuizInteractor>(
                FinishStreakQuizInteractor::Dependencies{.reports = reports,
                                                         .repository = source,
                                                         .timers = timers,
                                                         .today = [] { return QDate(2026, 12, 16); },
                                                         .newAttemptId = [] { return QStringLiteral("a1"); }}),
            2, [](qsizetype) { return 0; });
        runDetached(cubit->finish(), QStringLiteral("test finish"));
        // Passed as a plain QObject pointer: the fixture's unique_ptr stays the owner and must
        // outlive the view.
        QVariantMap properties{{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit.get())}};
        if (!fireSource.isEmpty())
            properties.insert(QStringLiteral("fireSource"), fireSource);
        return shown.show(engine, *themeAccessor(), "StreakQuizResultPage", properties, size, dark);
    }

    bool detailsShown(QQuickItem *view)
    {
        // The close button stands for all the details. While it is still fading in, its drawn
        // opacity is below 1 and the answer is false.
        QQuickItem *close = testing_support::shownItem(view, QStringLiteral("close"));
        return close && testing_support::drawnOpacity(close) == 1;
    }

    QImage grab() { return shown.window->grabWindow(); }

    static QString textOf(QQuickItem *view, const char *name)
    {
        // A missing item gives an empty text, so a comparison with the expected text fails instead
        // of following a null pointer.
        QQuickItem *item = testing_support::shownItem(view, QLatin1String(name));
        return item ? item->property("text").toString() : QString();
    }

    // The order matters at the end of a test: shown is destroyed first, then the cubit, and only
    // then the timers, source and reports that the cubit was given.
    AnsweringReports reports;
    FakeStreakSource source;
    VirtualTimerSource timers;
    std::unique_ptr<StreakQuizResultCubit> cubit;
    testing_support::ShownView shown;
};

class DayFinishedFireLayoutsTest : public DayFinishedFireTest, public ::testing::WithParamInterface<Layout> {};

// Each layout plays the fire again in the same process, as a second finished day would.
TEST_P(DayFinishedFireLayoutsTest, TheFireGrowsToFillItsSquareAndStaysOnceItHasPlayed)
{
    const Layout layout = GetParam();
    QQuickItem *view = show(layout.size, layout.dark);
    ASSERT_TRUE(view);
    QQuickItem *player = testing_support::anyItem(view, QStringLiteral("firePlayer"));
    ASSERT_TRUE(player);
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->property("status").toInt() == 2; })) << "never ready";

    // Drawn at the size of the square the page leaves it, from the top centre.
    const QRect square = player->mapRectToScene(player->boundingRect()).toAlignedRect();
    const QQuickItem *fire = player->parentItem();
    // In an area of 400 by 300 the square has a side of 300. One pixel of tolerance is needed
    // because toAlignedRect() rounds outwards to whole pixels.
    EXPECT_NEAR(square.width(), qMin(fire->width(), fire->height()), 1);
    EXPECT_NEAR(square.center().x(), fire->mapToScene(fire->boundingRect().center()).x(), 1);

    // The frames move on while it plays.
    QImage first;
    // On success, first holds the very frame in which a flame was found, ready for the comparison
    // that follows.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        first = grab();
        return !flameIn(first, square).isEmpty();
    })) << "no flame drawn";
    // Only the square is compared, so a change elsewhere on the page does not pass for a moving
    // flame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grab().copy(square) != first.copy(square); })) << "the frames stand";

    ASSERT_TRUE(QTest::qWaitFor([&] { return fire->property("played").toBool() && detailsShown(view); }));
    ASSERT_TRUE(testing_support::settle(*shown.window));
    const QRect flame = flameIn(grab(), square);
    // For a square of 400 the flame must be wider than 180 and taller than 300, with its centre at
    // most 20 off the middle.
    EXPECT_GT(flame.width(), square.width() * 0.45);
    EXPECT_GT(flame.height(), square.height() * 0.75);
    EXPECT_NEAR(flame.center().x(), square.center().x(), square.width() * 0.05);
    shown.shoot(QStringLiteral("streak_day_finished_fire"), layout.size, layout.dark);

    // Played out, it has no frame left to paint: a larger window shows the last one larger.
    shown.window->resize(layout.size + QSize(120, 80));
    // The window's new size is handed to the page explicitly, so that it lays itself out again
    // before the next grab.
    view->setSize(shown.window->size());
    ASSERT_TRUE(testing_support::settle(*shown.window));
    const QRect grown = player->mapRectToScene(player->boundingRect()).toAlignedRect();
    EXPECT_GT(grown.width(), square.width());
    // Measured against the larger square, so the picture must have grown too: a flame still 200
    // wide would miss the 225 needed when a square of 400 becomes 500.
    EXPECT_GT(flameIn(grab(), grown).width(), grown.width() * 0.45);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DayFinishedFireLayoutsTest,
                         ::testing::Values(Layout{"800x600_light", QSize(800, 600), false},
                                           Layout{"800x600_dark", QSize(800, 600), true},
                                           Layout{"1440x900_light", QSize(1440, 900), false},
                                           Layout{"1440x900_dark", QSize(1440, 900), true}),
                         [](const ::testing::TestParamInfo<Layout> &info) { return std::string(info.param.name); });

TEST_F(DayFinishedFireTest, AFileThePlayerCannotPlayLeavesThePageComplete)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The three cases fail at different points: no file to open, JSON that breaks off, and valid
    // JSON with nothing to play.
    const struct {
        const char *name;
        QByteArray content; // none: the file is missing
    } cases[] = {{"missing", {}}, {"not JSON", "{\"v\": \"5.7.4\", \"layers\": ["}, {"empty object", "{}"}};
    for (const auto &fileCase : cases) {
        SCOPED_TRACE(fileCase.name);
        const QString path = folder.filePath(QString::fromLatin1(fileCase.name) + QStringLiteral(".json"));
        // Tells a null array, meaning that no file is written, from content that happens to be
        // short.
        if (!fileCase.content.isNull()) {
            // The file object ends with this block, which flushes and closes it before the page
            // loads the path.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(fileCase.content) == fileCase.content.size());
        }
        QQuickItem *view = show({800, 600}, false, QUrl::fromLocalFile(path));
        ASSERT_TRUE(view);
        // No animation can play to its end here, so the details must not depend on one having
        // finished.
        ASSERT_TRUE(QTest::qWaitFor([&] { return detailsShown(view); }));
        // Title and text are looked up as a pair, so a title combined with the text of another
        // entry would fail.
        EXPECT_TRUE(StreakQuizResultCubit::laterDayContents().contains(
            StreakQuizMotivationContent{textOf(view, "title"), textOf(view, "text")}));
        EXPECT_EQ(textOf(view, "count"), "21");
        EXPECT_EQ(testing_support::cutTexts(view, {"count"}).toStdString(), "");
    }
}

} // namespace
} // namespace tavrimo::testing::day_finished_fire
