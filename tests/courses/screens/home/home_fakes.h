#pragma once

#include "common/reactive/value_subject.h"
#include "courses/screens/catalogue/courses_fakes.h"
#include "courses/screens/home/home_navigation.h"
#include "domain/network_availability.h"
#include "streak/domain/streak_repository.h"
#include "streak/domain/streak_router.h"

#include <map>
#include <memory>

namespace tavrimo::testing {

// The practice and clinical-case flags of each course as the test sets them; counts the listeners
// still attached, so a test sees that nothing keeps watching.
class FlagsCoursesRepository : public FakeCoursesRepository {
public:
    struct Flags {
        ValueSubject<bool> practice;
        ValueSubject<bool> multiCases;
    };

    Flags &flags(const QString &courseId)
    {
        std::unique_ptr<Flags> &entry = m_flags[courseId];
        if (!entry)
            entry = std::make_unique<Flags>();
        return *entry;
    }
    int listeners() const { return *m_listeners; }

    Stream<bool> watchIsPracticeAvailable(CourseId courseId) override { return counted(flags(courseId.id).practice); }
    Stream<bool> watchIsMultiCasesAvailable(CourseId courseId) override
    {
        return counted(flags(courseId.id).multiCases);
    }

private:
    Stream<bool> counted(const ValueSubject<bool> &subject)
    {
        return Stream<bool>([source = subject.stream(), live = m_listeners](Stream<bool>::Listener listener) {
            ++*live;
            auto inner = std::make_shared<Subscription>(source.subscribe(std::move(listener)));
            return Subscription([inner, live] {
                inner->cancel();
                --*live;
            });
        });
    }

    std::map<QString, std::unique_ptr<Flags>> m_flags;
    std::shared_ptr<int> m_listeners = std::make_shared<int>(0);
};

// Records the quizzes the home screens start.
class FakeHomeNavigation : public HomeNavigation {
public:
    QList<QuizType> started;
    QList<CourseId> statisticsOpened;

    void startQuiz(QuizType type) override { started.append(std::move(type)); }
    void openExamStatisticsPage(const CourseId &courseId) override { statisticsOpened.append(courseId); }
};

// A streak of `count` days, cached for today, so the streak button opens the page without asking the
// network; counts the pages opened.
class CachedStreakFakes : public StreakRepository, public StreakRouter, public NetworkAvailability {
public:
    explicit CachedStreakFakes(int count)
    {
        Streak streak;
        streak.currentStreak = count;
        m_streak = streak;
        m_published.add(StreakUpdate::success(m_streak));
    }

    Stream<StreakUpdate> streak() const override { return m_published.stream(); }
    QCoro::Task<std::optional<Streak>> getCachedStreak() override { co_return m_streak; }
    QCoro::Task<> openStreakPage() override
    {
        ++pagesOpened;
        co_return;
    }
    QCoro::Task<> showEntranceBlockedDialog() override { co_return; }
    QCoro::Task<bool> hasInternet() override { co_return true; }

    int pagesOpened = 0;

private:
    std::optional<Streak> m_streak;
    ValueSubject<StreakUpdate> m_published{StreakUpdate::success(std::nullopt)};
};

} // namespace tavrimo::testing
