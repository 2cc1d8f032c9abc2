/*
 * Checks how a month is laid out as calendar cells and how the calendar screen's state holder
 * moves between months. The grid tests call the layout functions directly with fixed dates, some
 * of them under a changed process time zone. The cubit tests use a source that holds each read
 * open until the test answers it, so replies can arrive late, out of order or as failures. A
 * read's index is the order in which its month was asked for.
 */
#include "common/async/run_detached.h"
#include "streak/screens/calendar_cubit.h"
#include "streak/screens/calendar_grid.h"
#include "streak_fakes.h"

#include <gtest/gtest.h>
#include <time.h>

namespace {

using namespace tavrimo;
using namespace testing_support;

using calendar_grid::DayInfo;

// Sets the process's time zone for one test and restores it afterwards.
class TimeZoneScope {
public:
    // The flag is kept beside the value because qgetenv returns an empty array both for an unset
    // variable and for an empty one. Both are read before the body changes TZ.
    explicit TimeZoneScope(const char *zone) : m_previous(qgetenv("TZ")), m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // Makes the C library read TZ again; the destructor does the same after restoring it, so
        // later tests see the old zone.
        tzset();
    }
    ~TimeZoneScope()
    {
        if (m_hadPrevious)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_previous;
    bool m_hadPrevious;
};

TEST(CalendarGridTest, LeadingDaysComeFromThePreviousMonth)
{
    // Weeks start on Monday, so leading is the number of days between Monday and the 1st. February
    // 2024 starts on a Thursday: 3 leading cells and 29 days make 32, whichever day of the month
    // is passed in.
    const struct {
        QDate month;
        int leading;
        int days;
    } cases[] = {
        {QDate(2024, 1, 1), 0, 31}, // a Monday
        {QDate(2024, 9, 1), 6, 30}, // a Sunday
        {QDate(2024, 2, 14), 3, 29}, // any day of a leap February
        {QDate(2026, 2, 1), 6, 28},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.month.toString(Qt::ISODate).toStdString());
        const QList<DayInfo> cells = calendar_grid::daysInMonth(c.month);
        ASSERT_EQ(cells.size(), c.leading + c.days);
        const QDate first(c.month.year(), c.month.month(), 1);
        // For September 2024, i = 0 gives the 1st minus 6 days, 26 August, and i = 5 gives 31
        // August.
        for (int i = 0; i < c.leading; ++i)
            EXPECT_EQ(cells.at(i), (DayInfo{first.addDays(i - c.leading), true}));
        EXPECT_EQ(cells.at(c.leading), (DayInfo{first, false}));
        // The last cell is the month's last day: the grid is not filled up with days of the next
        // month.
        EXPECT_EQ(cells.constLast().date, first.addDays(c.days - 1));
    }
}

// A month whose last day has 23 or 25 hours still has all its days, each once, and the status of
// that last day lands on its own cell.
TEST(CalendarGridTest, DaysFollowTheLocalCalendarAcrossDaylightSavingChanges)
{
    const struct {
        const char *zone;
        QDate lastDay;
        int hours;
    } cases[] = {
        {"Europe/Berlin", QDate(2024, 3, 31), 23},
        {"Europe/Berlin", QDate(2021, 10, 31), 25},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.zone);
        // Has to exist before the first startOfDay(), which works in the local zone, and lasts
        // until the end of this round.
        const TimeZoneScope zone(c.zone);
        const QDate first(c.lastDay.year(), c.lastDay.month(), 1);
        const qint64 dayLength = c.lastDay.startOfDay().secsTo(c.lastDay.addDays(1).startOfDay());
        // Confirms that the day really has the odd length, 82800 or 90000 seconds, before the
        // layout is judged by it.
        ASSERT_EQ(dayLength, c.hours * 3600) << "the zone data of this machine differs";

        const CalendarMonthState empty = CalendarMonthState::empty(first);
        EXPECT_EQ(empty.days.size(), first.daysInMonth());
        EXPECT_EQ(empty.days.lastKey(), QDate(first.year(), first.month(), first.daysInMonth()));

        // Only the last day has a status and it is also passed as today, so a shifted date would
        // show up as a wrong tone or a missing picture.
        CalendarMonthState statuses;
        statuses.days.insert(c.lastDay, CalendarDayStatus::completed);
        const QVariantList cells = calendar_grid::cells(first, statuses, c.lastDay);
        const QVariantMap last = cells.constLast().toMap();
        EXPECT_EQ(last.value("day").toInt(), c.lastDay.day());
        EXPECT_EQ(last.value("tone").toString(), "today"); // today wins over its fire
        EXPECT_EQ(last.value("picture").toString(), "qrc:/assets/streak/calendar_fire_icon.svg");
    }
}

TEST(CalendarGridTest, TonesAndTitles)
{
    CalendarMonthState statuses;
    statuses.days.insert(QDate(2024, 3, 2), CalendarDayStatus::frozen);
    statuses.days.insert(QDate(2024, 3, 3), CalendarDayStatus::completed);
    // With four leading cells, day d of March sits at index d + 3: the frozen 2nd at 5 and today,
    // the 4th, at 7.
    const QVariantList cells = calendar_grid::cells(QDate(2024, 3, 1), statuses, QDate(2024, 3, 4));
    // March 2024 starts on a Friday: four days of February first.
    const auto tone = [&](int index) { return cells.at(index).toMap().value("tone").toString(); };
    EXPECT_EQ(tone(0), "previous");
    EXPECT_EQ(tone(4), "plain");
    EXPECT_EQ(tone(5), "marked");
    EXPECT_EQ(cells.at(5).toMap().value("picture"), "qrc:/assets/streak/calendar_ice_icon.svg");
    EXPECT_EQ(tone(7), "today");
    EXPECT_EQ(calendar_grid::monthTitle(QDate(2024, 3, 9)), "Март 2024");
    EXPECT_EQ(calendar_grid::monthTitle(QDate(2025, 12, 1)), "Декабрь 2025");
}

// Answers are given by read index, so a test decides which month's reply arrives and when. The
// clock stands at 20 January 2025.
class CalendarCubitTest : public ::testing::Test {
protected:
    void open()
    {
        // Ends once the month is answered: the test answers it later.
        runDetached(cubit.init(), QStringLiteral("opening the calendar"));
        // Opening asks for exactly one month, which makes read 0 the current month in the tests
        // below.
        ASSERT_EQ(calendar.reads.size(), 1);
    }
    void answer(int read, CalendarMonthState state) { calendar.reads[read].answer->add(std::move(state)); }
    void fail(int read) { calendar.reads[read].answer->add(std::make_exception_ptr(std::runtime_error("down"))); }
    QDate shownMonth() const { return std::get<CalendarStateLoaded>(cubit.state()).month; }

    QDate today{2025, 1, 20};
    HeldCalendarSource calendar;
    CalendarCubit cubit{calendar, [this] { return today; }};
};

TEST_F(CalendarCubitTest, MonthsRunFromTheFirstCompletedToTheCurrentOne)
{
    calendar.firstCompleted = QDate(2024, 11, 5);
    open();
    EXPECT_EQ(shownMonth(), QDate(2025, 1, 1));
    EXPECT_EQ(cubit.title(), "Январь 2025");
    EXPECT_FALSE(cubit.canMoveNext());
    EXPECT_TRUE(cubit.canMovePrevious());
    // 1 January 2025 is a Wednesday, so two December days precede the 31 of the month.
    EXPECT_EQ(cubit.cells().size(), 2 + 31); // unmarked while loading

    cubit.goToNextMonth(); // not offered: nothing happens
    EXPECT_EQ(calendar.reads.size(), 1);
    cubit.goToPreviousMonth();
    EXPECT_EQ(shownMonth(), QDate(2024, 12, 1));
    cubit.goToPreviousMonth();
    EXPECT_EQ(shownMonth(), QDate(2024, 11, 1));
    EXPECT_FALSE(cubit.canMovePrevious());
    cubit.goToPreviousMonth();
    EXPECT_EQ(shownMonth(), QDate(2024, 11, 1));
    cubit.goToNextMonth();
    cubit.goToNextMonth();
    EXPECT_EQ(shownMonth(), QDate(2025, 1, 1));
    // One read on opening and one for each of the four moves that were allowed; the two refused
    // moves add none. Returning to a month asks for it again.
    EXPECT_EQ(calendar.reads.size(), 5);
    EXPECT_EQ(calendar.reads.at(1).month, 12);
    EXPECT_EQ(calendar.reads.at(1).year, 2024);
}

TEST_F(CalendarCubitTest, WithoutTheFirstDayOnlyTheCurrentMonthIsOffered)
{
    open();
    EXPECT_FALSE(cubit.canMovePrevious());
    EXPECT_FALSE(cubit.canMoveNext());
}

TEST_F(CalendarCubitTest, ALateMonthIsDroppedAndAFailureOfTheShownOneIsShown)
{
    calendar.firstCompleted = QDate(2024, 1, 1);
    open();
    cubit.goToPreviousMonth(); // December, while January still loads
    CalendarMonthState january;
    january.days.insert(QDate(2025, 1, 3), CalendarDayStatus::completed);
    // This reply carries a single day. The 31 days found below therefore show that December's
    // placeholder was left alone.
    answer(0, january);
    EXPECT_EQ(shownMonth(), QDate(2024, 12, 1));
    EXPECT_TRUE(std::get<CalendarStateLoaded>(cubit.state()).currentMonthState.days.size() == 31);

    cubit.goToPreviousMonth(); // November
    // Read 1 is December and read 2 November, the month now shown, so only the second failure may
    // turn the state into an error.
    fail(1); // December's failure comes late: dropped
    EXPECT_EQ(cubit.kind(), "loaded");
    fail(2);
    EXPECT_EQ(cubit.kind(), "error");
    EXPECT_FALSE(cubit.errorMessage().isEmpty());
    cubit.goToNextMonth(); // nothing is offered in the error
    EXPECT_EQ(calendar.reads.size(), 3);
}

TEST_F(CalendarCubitTest, TheShownMonthGetsItsStatuses)
{
    open();
    CalendarMonthState january;
    january.days.insert(QDate(2025, 1, 3), CalendarDayStatus::completed);
    // January is still the shown month here, so its answer is applied and not dropped.
    answer(0, january);
    // January 2025 starts on a Wednesday: the 3rd is the fifth cell.
    EXPECT_EQ(cubit.cells().at(4).toMap().value("picture"), "qrc:/assets/streak/calendar_fire_icon.svg");
}

} // namespace
