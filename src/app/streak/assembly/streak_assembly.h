#pragma once

#include "quiz/domain/start_quiz_use_case.h"
#include "streak/data/streak_local_storage_impl.h"

#include <QCoroTask>
#include <QDate>
#include <QUrl>
#include <functional>

namespace tavrimo {

class AppRouter;

class KeyValueBox;
class NetworkAvailability;
class PageFactoryRegistry;
class Route;
class StreakCalendarSource;
class StreakDayReports;
class StreakRepository;
class StreakRouterImpl;
class TimerSource;
struct Page;

// Starts the day's streak exam with a new use case of the quiz engine.
std::function<QCoro::Task<>()> streakExamStarter(StartQuizUseCaseFactory startQuiz);

// The streak's screens: the streak page, the day-finished page, the calendar and the four dialogs,
// over the one streak repository and the streak router the root made first (the quiz engine and
// the deep links use it too).
class StreakAssembly {
public:
    struct Dependencies {
        AppRouter &router;
        StreakRouterImpl &streakRouter;
        // The one streak repository, in its three roles.
        StreakRepository &repository;
        StreakDayReports &reports;
        StreakCalendarSource &calendar;
        KeyValueBox &streakBox;
        NetworkAvailability &network;
        TimerSource &timers;
        // Starts the day's streak exam through the quiz engine.
        std::function<QCoro::Task<>()> startStreakExam;
    };

    explicit StreakAssembly(Dependencies dependencies);
    StreakAssembly(const StreakAssembly &) = delete;
    StreakAssembly &operator=(const StreakAssembly &) = delete;

    void registerRoutes(PageFactoryRegistry &pages);
    // The streak button of the app bars and the sidebar; its holder lives as long as `route`.
    Page streakButton(Route &route);

private:
    Page createStreakPage(Route &route);
    Page createDailyQuizSuccessScreen(Route &route);
    Page createStreakCalendar(Route &route);
    QDate today() const;

    Dependencies m_dependencies;
    StreakLocalStorageImpl m_localStorage;
};

} // namespace tavrimo
