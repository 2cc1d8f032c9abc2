#pragma once

#include <QCoroTask>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

namespace tavrimo {

class CoreRouter;
class CourseUserDataRepository;
class CoursesRepository;
class CrashReporter;
class DeepLinkHandler;
class TimerSource;

// The holder of the start route: chooses the first screen (the course list, or the current
// course's home page with an unfinished quiz on top), then lets the first frame through.
class AppStartingCubit : public QObject {
    Q_OBJECT
public:
    struct Services {
        CourseUserDataRepository &courseUserData;
        CoursesRepository &courses;
        CoreRouter &coreRouter;
        DeepLinkHandler &deepLinks;
        CrashReporter &crashReporter;
        TimerSource &timers;
        // Reopens the quiz that was running when the application stopped; reports its own failures.
        std::function<QCoro::Task<>()> restoreUnfinishedQuiz;
        // Ends start-up with the start-up error, for a database that cannot be read at all.
        std::function<void(const QString &error)> failStartup;
        // While held, the routes opened make no page views; released, the top route's view is made at
        // once and those it covers after it (Navigator::setViewsHeld).
        std::function<void(bool held)> holdPageViews;
    };

    // A start that has not let the first frame through by then does so, on the course list when
    // no screen was chosen yet.
    static constexpr std::chrono::seconds kFirstScreenTimeLimit{30};

    AppStartingCubit(Services services, QObject *parent = nullptr);
    ~AppStartingCubit() override;

    // Never fails: a database that cannot be read ends start-up with its cause; any other failure is
    // reported and the course list opens instead. The creator starts it.
    QCoro::Task<> load();

private:
    struct Run {
        bool holderGone = false; // a newer start route chooses instead
        bool screenChosen = false;
        bool frameLetThrough = false;
        bool viewsHeld = false; // the routes' page views wait for the first screen

        bool mayChoose() const { return !holderGone && !screenChosen && !frameLetThrough; }
    };

    QCoro::Task<> chooseFirstScreen(std::shared_ptr<Run> run);
    QCoro::Task<> fallBackWhenLate(std::shared_ptr<Run> run);
    static void letFrameThrough(const Services &services, Run &run);

    Services m_services;
    std::shared_ptr<Run> m_run;
};

} // namespace tavrimo
