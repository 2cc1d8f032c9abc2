#pragma once

#include "common/reactive/subscription.h"
#include "multicases/screens/lists/multi_cases_home_states.h"
#include "multicases/viewing/multi_cases_viewing_interactors.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace tavrimo {

class CoursesRepository;
class MultiCasesFavoritesRepositoryImpl;
class MultiCasesNavigation;

// What the clinical cases tab reads and where it goes, for the tab's course.
struct MultiCasesHomeServices {
    CourseId courseId;
    WatchAllMultiCasesProgressInteractor progress;
    OnMultiCasesUpdateInteractor updates;
    MultiCasesRepository &repository;
    MultiCasesFavoritesRepositoryImpl &favorites;
    CoursesRepository &courses;
    MultiCasesNavigation &navigation;
};

// The tab's inputs and the actions both layouts share. The inputs follow the watched progress and
// favourites, and the topics and cases are read at once and again each time the course's cases are
// loaded into memory; every new value calls `changed`. Of two overlapping reads only the later one
// counts, so an older read that ends last never brings back what an update replaced.
class MultiCasesHomeFeed {
public:
    MultiCasesHomeFeed(MultiCasesHomeServices services, std::function<void()> changed);
    ~MultiCasesHomeFeed();
    MultiCasesHomeFeed(const MultiCasesHomeFeed &) = delete;
    MultiCasesHomeFeed &operator=(const MultiCasesHomeFeed &) = delete;

    void start();
    // Ends the listening; later reads are dropped.
    void stop();

    const MultiCasesHomeInputs &inputs() const { return m_inputs; }
    const CourseId &courseId() const { return m_services.courseId; }
    bool checking() const { return m_checking; }

    void openTopic(int topicId);
    void openCase(const QString &caseId);
    void toggleFavorite(const QString &caseId);
    void openSearch();
    // Shows the busy check, asks for updates and offers one of the tests or the cases; every other
    // outcome, a failure included, ends quietly.
    QCoro::Task<> checkForUpdates();

private:
    QCoro::Task<> readContent();

    MultiCasesHomeServices m_services;
    std::function<void()> m_changed;
    MultiCasesHomeInputs m_inputs;
    bool m_checking = false;
    quint64 m_reads = 0;
    quint64 m_appliedRead = 0;
    // Coroutines hold it weakly: a feed that is gone or stopped takes no more results.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    Subscription m_progressSubscription;
    Subscription m_favoritesSubscription;
    Subscription m_updatesSubscription;
};

} // namespace tavrimo
