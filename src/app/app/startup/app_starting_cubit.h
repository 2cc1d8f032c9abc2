#pragma once

#include "domain/entities/course_id.h"

#include <QCoroTask>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tavrimo {

class CoreRouter;
class CourseUserDataRepository;
class CoursesRepository;
class CrashReporter;
class DatabaseError;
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
        // Reopens the quiz that was running when the application stopped; reports its own failures. True
        // once a quiz page is open over the home page.
        std::function<QCoro::Task<bool>()> restoreUnfinishedQuiz;
        // Ends start-up with the start-up error, for a database that cannot be read at all or is
        // found damaged while the first screen is made; also after the frame was let through. A failure
        // `reported` already (a watched query's is) is not reported again.
        std::function<void(const DatabaseError &error, bool reported)> failStartup;
        // While held, the routes opened make no page views; released, the top route's view is made at
        // once and those it covers after it (Navigator::setViewsHeld).
        std::function<void(bool held)> holdPageViews;
        // Completes once the database has opened, after the check of a file that does not open; throws
        // the DatabaseError of one that cannot be read.
        std::function<QCoro::Task<>()> databaseOpened;
        // Completes once the database file is known sound, checked whole; throws the DatabaseError of a
        // damaged one.
        std::function<QCoro::Task<>()> databaseSound;
    };

    // A start that has not let the first frame through this long after the database opened does so, on
    // the course list when no screen was chosen yet. A long check of the file is shown as such meanwhile.
    static constexpr std::chrono::seconds kFirstScreenTimeLimit{30};
    // Only the case search needs the clinical cases, and their read holds the database for about half a
    // second on the largest course: it starts this long after the first frame is let through, once the
    // first screen's own reads (the restored quiz's header, the home page's) have gone first.
    static constexpr std::chrono::seconds kCasesReadDelay{1};
    // The file is checked whole this long after the first frame is let through, behind the first screen's
    // own reads, so that damage no read has met ends the start too. A write before it checks the file itself.
    static constexpr std::chrono::seconds kDatabaseCheckDelay{1};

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
        std::optional<CourseId> cachesToLoad; // loaded once the restore has read, or with the frame let through
        std::optional<CourseId> casesToLoad; // read kCasesReadDelay after the frame is let through
        bool databaseToCheck = true; // kDatabaseCheckDelay after the frame is let through

        bool mayChoose() const { return !holderGone && !screenChosen && !frameLetThrough; }
    };

    QCoro::Task<> chooseFirstScreen(std::shared_ptr<Run> run);
    QCoro::Task<> fallBackWhenLate(std::shared_ptr<Run> run);
    static void letFrameThrough(const Services &services, Run &run);
    static void loadCaches(const Services &services, Run &run);
    static QCoro::Task<> failStartupOnDamage(Services services, QCoro::Task<> load);
    static QCoro::Task<> loadCasesLater(Services services, CourseId courseId);
    static QCoro::Task<> checkDatabaseLater(Services services);
    static QCoro::Task<> leaveHomeWhenQuestionsFail(Services services, CourseId courseId);

    Services m_services;
    std::shared_ptr<Run> m_run;
};

} // namespace tavrimo
