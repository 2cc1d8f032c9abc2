/*
 * Drives the calendar page through its states. init() settles the range of months, then
 * loadMonth() shows a month as an empty grid at once and replaces it with the statuses, or with an
 * error, when the read ends. The arrows are worked out from the range, so init() has to set it
 * before a month is loaded. The property getters read the held state and give empty values while
 * no month is loaded. After a wait the object may be gone, so the coroutines go on through a
 * QPointer.
 */
#include "streak/screens/calendar_cubit.h"

#include "common/async/run_detached.h"
#include "data/api/server_api_errors.h"
#include "streak/domain/streak_calendar_source.h"
#include "streak/screens/calendar_grid.h"

#include <QPointer>
#include <algorithm>

namespace tavrimo {

namespace {

QDate firstOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

} // namespace

// Rethrows the failure to choose the text by its type, since an exception_ptr cannot be inspected
// directly. It must hold an exception: rethrowing a null one is undefined.
QString streakFailureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ServerApiTransportError &) {
        return QStringLiteral("нет связи с сервером. Проверьте подключение к интернету.");
    } catch (const NotAuthorizedServerApiError &) {
        return QStringLiteral("нужно войти в аккаунт.");
    } catch (const TokenExpiredServerApiError &) {
        return QStringLiteral("сеанс истёк, войдите в аккаунт заново.");
    } catch (const ServerApiCommonError &error) {
        return QStringLiteral("сервер ответил ошибкой %1.").arg(error.returnCode);
    } catch (const ServerApiDecodeError &) {
        return QStringLiteral("сервер прислал непонятный ответ.");
    } catch (const std::invalid_argument &) {
        return QStringLiteral("сервер прислал непонятный ответ.");
    } catch (...) {
        return QStringLiteral("не удалось загрузить месяц.");
    }
}

CalendarCubit::CalendarCubit(StreakCalendarSource &calendar, std::function<QDate()> today, QObject *parent)
    : StateHolder(CalendarStateInitial{}, parent),
      m_calendar(calendar),
      m_today(std::move(today))
{
    notifyListSeparately(&CalendarCubit::cells, &CalendarCubit::cellsChanged);
}

const CalendarStateLoaded *CalendarCubit::loaded() const
{
    // Null in the other states. The pointer leads into the held state, so don't keep it across
    // emitState().
    return std::get_if<CalendarStateLoaded>(&state());
}

QString CalendarCubit::title() const
{
    return loaded() ? calendar_grid::monthTitle(loaded()->month) : QString();
}

bool CalendarCubit::canMoveNext() const
{
    return loaded() && loaded()->canMoveNext;
}

bool CalendarCubit::canMovePrevious() const
{
    return loaded() && loaded()->canMovePrevious;
}

QVariantList CalendarCubit::cells() const
{
    return loaded() ? calendar_grid::cells(loaded()->month, loaded()->currentMonthState, m_today()) : QVariantList();
}

QString CalendarCubit::errorMessage() const
{
    const auto *error = std::get_if<CalendarStateError>(&state());
    return error ? error->message : QString();
}

QCoro::Task<> CalendarCubit::init()
{
    emitState(CalendarStateLoading{});
    m_currentMonth = firstOfMonth(m_today());
    const QPointer<CalendarCubit> self(this);
    StreakCalendarSource &calendar = m_calendar;
    // The fallback when the read fails: first and current month are then equal, and both arrows
    // stay off.
    QDate first = m_currentMonth;
    try {
        auto reading = calendar.getFirstCompletedMonth();
        const QDate firstDay = co_await std::move(reading);
        first = firstOfMonth(firstDay);
    } catch (...) {
        // Without the first day only the current month is offered.
    }
    if (!self || self->isClosed())
        co_return;
    // A first day in the future (a wrong clock) still leaves the current month reachable.
    self->m_firstMonth = std::min(first, self->m_currentMonth);
    auto loading = self->loadMonth(self->m_currentMonth);
    co_await std::move(loading);
}

QCoro::Task<> CalendarCubit::loadMonth(QDate month)
{
    const QDate shown = firstOfMonth(month);
    // Set before the wait, because a read that ends later compares its own month with this one to
    // learn whether it is still wanted.
    m_shownMonth = shown;
    // With a range of March to May, March allows only next, April both and May only previous.
    const bool canMoveNext = shown < m_currentMonth;
    const bool canMovePrevious = shown > m_firstMonth;
    emitState(CalendarStateLoaded{shown, CalendarMonthState::empty(shown), canMoveNext, canMovePrevious});

    const QPointer<CalendarCubit> self(this);
    StreakCalendarSource &calendar = m_calendar;
    CalendarState next;
    try {
        auto reading = calendar.getMonthStreak(shown.year(), shown.month());
        CalendarMonthState statuses = co_await std::move(reading);
        next = CalendarStateLoaded{shown, std::move(statuses), canMoveNext, canMovePrevious};
    } catch (...) {
        next = CalendarStateError{streakFailureText(std::current_exception())};
    }
    // The user moved on meanwhile: this month is no longer shown.
    if (!self || self->m_shownMonth != shown)
        co_return;
    self->emitState(std::move(next));
}

void CalendarCubit::goToNextMonth()
{
    // The call can come from QML at any time, so the limit is checked here as well as in the
    // property.
    if (!canMoveNext())
        return;
    // The shown month is held as its 1st, so adding a month never clips the day, and December
    // leads to January of the next year.
    runDetached(loadMonth(m_shownMonth.addMonths(1)), QStringLiteral("loading a streak month"));
}

void CalendarCubit::goToPreviousMonth()
{
    if (!canMovePrevious())
        return;
    runDetached(loadMonth(m_shownMonth.addMonths(-1)), QStringLiteral("loading a streak month"));
}

} // namespace tavrimo

#include "moc_calendar_cubit.cpp"
