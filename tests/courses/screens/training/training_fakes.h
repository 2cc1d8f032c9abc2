/*
 * Supplies the fixed course, the pack builders and the hand-driven fakes that stand behind the
 * training pages in tests. A test pushes values into the public subjects and the code under test
 * sees them through the repository streams; saving, completing and deleting do nothing, so
 * progress changes only when a test adds it. The navigation fake turns each call into a line of
 * text to compare.
 */
#pragma once

#include "common/reactive/value_subject.h"
#include "courses/screens/catalogue/courses_fakes.h"
#include "courses/screens/training/training_navigation.h"
#include "domain/repositories/user_data/packs_progress_repository.h"
#include "support/fake_questions_repository.h"

#include <QStringList>
#include <memory>

namespace tavrimo::testing {

inline const CourseId kCourse{QStringLiteral("therapy")};

// Blocks of `size` questions numbered from 1; question ids equal their numbers.
QList<RangeQuestionsPackPtr> makeBlocks(int count, int size = 100);
SectionedQuestionsPackPtr makeSection(int id, QString name, QString subname, QList<int> questionIds);

using testing_support::FakeQuestionsRepository;

// Pack progress whose completed set counts its live listeners.
class FakeTrainingProgress final : public PacksProgressRepository {
public:
    ValueSubject<QSet<QuestionsPackId>> completed{{}};
    ValueSubject<QHash<QuestionsPackId, int>> bestResults{{}};
    // Shared ownership: a holder of a copy can go on counting after the fake itself is destroyed.
    std::shared_ptr<int> liveListeners = std::make_shared<int>(0);

    Stream<QSet<QuestionsPackId>> completedRanges(CourseId) override;
    // Built from a new subject holding 0, so results put into `bestResults` do not reach it.
    Stream<int> watchPackBestResult(QuestionsPackId) override { return ValueSubject<int>(0).stream(); }
    QCoro::Task<> savePackBestResult(QuestionsPackId, int) override { co_return; }
    Stream<QHash<QuestionsPackId, int>> watchRangeBestResults(CourseId) override { return bestResults.stream(); }
    QCoro::Task<> completeRange(QuestionsPackId) override { co_return; }
    QCoro::Task<> deleteAllPackProgressForCourse(CourseId) override { co_return; }
    QCoro::Task<bool> hasAnyProgress() override { co_return false; }
    QCoro::Task<> deleteEntry(QuestionsPackId) override { co_return; }
};

class FakeTrainingNavigation final : public TrainingNavigation {
public:
    QStringList calls;

    void openSearch(CourseId courseId) override { calls.append(QStringLiteral("search ") + courseId.id); }
    void openLearnQuestions(CourseId courseId, QuestionsPackId packId) override
    {
        // Block 2 gives "learn therapy 2 block". The last word tells it from section 2, which has
        // the same number.
        calls.append(QStringLiteral("learn %1 %2 %3")
                         .arg(courseId.id)
                         .arg(packId.id)
                         .arg(packId.isSection ? QStringLiteral("section") : QStringLiteral("block")));
    }
};

// Courses whose stored information the test sets.
class FakeNamedCourses final : public FakeCoursesRepository {
public:
    std::optional<Course> stored;
    QCoro::Task<std::optional<Course>> getDownloadedCourseInfo(CourseId) override
    {
        // Gives a copy, empty until the test sets `stored`.
        co_return std::optional<Course>(stored);
    }
};

} // namespace tavrimo::testing
