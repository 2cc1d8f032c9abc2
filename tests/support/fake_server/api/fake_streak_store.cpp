/*
 * Derives streaks from a set of completed days per user. finishDay is what adds days; the current
 * and best streak, the status and the week are recomputed from the set for each reply, so there
 * are no counters to keep in step. Replies depend on a date sent by the client or, failing that,
 * on m_today.
 */
#include "fake_server/api/fake_streak_store.h"

#include <algorithm>

namespace testing_support {

namespace api = tavrimo::proto::api;

namespace {

// Text that is not an ISO date gives an invalid QDate, which callers must test for.
QDate parseDate(const std::string &text)
{
    return QDate::fromString(QString::fromStdString(text), Qt::ISODate);
}

std::string dateText(QDate date)
{
    return date.toString(Qt::ISODate).toStdString();
}

// Walks back from last until a day is missing; the result is 0 if last itself is not completed.
int runEndingOn(const QSet<QDate> &days, QDate last)
{
    int length = 0;
    for (QDate day = last; days.contains(day); day = day.addDays(-1))
        ++length;
    return length;
}

int longestRun(const QSet<QDate> &days)
{
    int best = 0;
    for (const QDate &day : days) {
        // Measuring only from the end of a run walks each run once: for days 1, 2, 3 and 7 it
        // measures from 3 and 7 and gets 3 and 1.
        if (!days.contains(day.addDays(1))) // the last day of a run
            best = std::max(best, runEndingOn(days, day));
    }
    return best;
}

} // namespace

FakeStreakStore::FakeStreakStore(Today today) : m_today(std::move(today)) {}

api::StreakState FakeStreakStore::stateOn(qint32 userId, QDate today) const
{
    const QSet<QDate> days = m_days.value(userId);
    api::StreakState state;
    const bool todayDone = days.contains(today);
    // An unfinished today does not break the streak yet: three days ending yesterday still count
    // as 3, and finishing today makes it 4.
    const QDate lastOfRun = todayDone ? today : today.addDays(-1);
    state.set_currentstreak(uint32_t(runEndingOn(days, lastOfRun)));
    state.set_beststreak(uint32_t(longestRun(days)));
    if (todayDone)
        state.set_streakstatus(api::StreakState::TODAY_COMPLETED);
    else if (days.contains(today.addDays(-1)))
        state.set_streakstatus(api::StreakState::COMPLETED);
    else
        state.set_streakstatus(days.isEmpty() ? api::StreakState::NOT_STARTED : api::StreakState::BROKEN);
    // The real server words its motivation line by the day's state.
    state.set_motivationemoji(todayDone ? "🔥" : "🎯");
    state.set_motivationtext(todayDone ? "День закрыт. Так держать!" : "Реши 30 вопросов, чтобы закрыть день!");
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday goes back two days.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    for (int offset = 0; offset < 7; ++offset) {
        state.add_weekdaystatuses(days.contains(monday.addDays(offset)) ? api::StreakState::DAY_COMPLETED
                                                                        : api::StreakState::EMPTY);
    }
    return state;
}

api::GetStreakStatusEventOut FakeStreakStore::status(qint32 userId, const api::GetStreakStatusEvent &event) const
{
    const QDate today = parseDate(event.localtoday());
    api::GetStreakStatusEventOut out;
    *out.mutable_streak() = stateOn(userId, today.isValid() ? today : m_today());
    return out;
}

api::FinishStreakDayEventOut FakeStreakStore::finishDay(qint32 userId, const api::FinishStreakDayEvent &event)
{
    const QDate day = parseDate(event.localdate());
    const QDate today = m_today();
    api::FinishStreakDayEventOut out;
    if (!day.isValid() || event.clientattemptid().empty()) {
        out.set_result(api::FinishStreakDayEventOut::ERROR);
    } else if (day != today && day != today.addDays(-1)) {
        // Only today and yesterday by m_today can be finished; tomorrow or two days ago is
        // refused.
        out.set_result(api::FinishStreakDayEventOut::TIME_ERROR);
    } else if (m_days[userId].contains(day)) {
        out.set_result(api::FinishStreakDayEventOut::ALREADY_EXISTS);
    } else {
        // Inserted before stateOn runs below, so the returned streak includes this day.
        m_days[userId].insert(day);
        out.set_result(api::FinishStreakDayEventOut::ADDED);
        out.set_rewardtext("День засчитан!");
    }
    *out.mutable_streakstate() = stateOn(userId, day.isValid() ? day : today);
    return out;
}

api::GetMonthStreakStateEventOut FakeStreakStore::month(qint32 userId, const api::GetMonthStreakStateEvent &event) const
{
    QList<QDate> days = m_days.value(userId).values();
    // A QSet has no defined order, so the days are sorted to list the month chronologically.
    std::sort(days.begin(), days.end());
    api::GetMonthStreakStateEventOut out;
    for (const QDate &day : days) {
        if (day.year() != int(event.year()) || day.month() != int(event.month()))
            continue;
        auto *entry = out.add_days();
        entry->set_date(dateText(day));
        entry->set_status(api::GetMonthStreakStateEventOut::COMPLETED);
    }
    return out;
}

api::GetFirstCompletedStreakDayEventOut FakeStreakStore::firstCompletedDay(qint32 userId) const
{
    const QSet<QDate> days = m_days.value(userId);
    api::GetFirstCompletedStreakDayEventOut out;
    // Without completed days the date stays unset; min_element would return the end iterator,
    // which must not be dereferenced.
    if (!days.isEmpty())
        out.set_localdate(dateText(*std::min_element(days.cbegin(), days.cend())));
    return out;
}

} // namespace testing_support
