#pragma once

#include "common/state/state_holder.h"
#include "streak/domain/streak.h"

#include <QCoroTask>
#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <variant>

namespace tavrimo {

class StreakCalendarSource;

struct CalendarStateInitial {
    static constexpr const char *kind = "initial";
    bool operator==(const CalendarStateInitial &) const = default;
};
struct CalendarStateLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const CalendarStateLoading &) const = default;
};
struct CalendarStateLoaded {
    static constexpr const char *kind = "loaded";
    QDate month; // the 1st
    CalendarMonthState currentMonthState;
    bool canMoveNext = false;
    bool canMovePrevious = false;
    bool operator==(const CalendarStateLoaded &) const = default;
};
struct CalendarStateError {
    static constexpr const char *kind = "error";
    QString message;
    bool operator==(const CalendarStateError &) const = default;
};

using CalendarState = std::variant<CalendarStateInitial, CalendarStateLoading, CalendarStateLoaded, CalendarStateError>;

// The streak calendar: one month at a time, from the month of the first completed day to the
// current one. A month's statuses that arrive after the user moved on are dropped.
class CalendarCubit : public TAVRIMO_STATE_HOLDER(StateHolder<CalendarState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the calendar page's route")
    // "Март 2024"
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(bool canMoveNext READ canMoveNext NOTIFY stateChanged)
    Q_PROPERTY(bool canMovePrevious READ canMovePrevious NOTIFY stateChanged)
    // {day, tone, picture} per cell, Monday first; see calendar_grid::cells.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY cellsChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
public:
    CalendarCubit(StreakCalendarSource &calendar, std::function<QDate()> today, QObject *parent = nullptr);

    QString title() const;
    bool canMoveNext() const;
    bool canMovePrevious() const;
    QVariantList cells() const;
    QString errorMessage() const;

    QCoro::Task<> init();
    Q_INVOKABLE void goToNextMonth();
    Q_INVOKABLE void goToPreviousMonth();

signals:
    void cellsChanged();

private:
    QCoro::Task<> loadMonth(QDate month);
    const CalendarStateLoaded *loaded() const;

    StreakCalendarSource &m_calendar;
    std::function<QDate()> m_today;
    QDate m_firstMonth;
    QDate m_currentMonth;
    QDate m_shownMonth;
};

// The reason a server call failed, in the words the user is told.
QString streakFailureText(const std::exception_ptr &failure);

} // namespace tavrimo
