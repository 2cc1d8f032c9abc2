#pragma once

#include "common/reactive/replay_subject.h"
#include "common/reactive/value_subject.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/course_user_data_repository.h"

#include <QHash>
#include <stdexcept>

namespace quiz_testing {

using namespace tavrimo;

// Question ids 1 … count; answers 1 (correct), 2 and 3.
QList<Question> makeQuestions(const CourseId &courseId, int count, int firstId = 1);

// The question cache of one course, answering at once.
class FakeQuestionsRepository final : public QuestionsRepository {
public:
    void setCourse(CourseId courseId, QList<Question> questions);
    // A section is named `sectionName`; a block is "Блок: 1 - 100".
    void addPack(QuestionsPackId id, QList<Question> questions, QString sectionName = QStringLiteral("Тема"));

    QList<CourseId> loadedCourses;

    QCoro::Task<> downloadQuestions(Course) override;
    QCoro::Task<> loadToCache(CourseId courseId) override;
    QCoro::Task<QList<Question>> loadQuestions() override;
    QCoro::Task<QList<Question>> loadQuestionsByIds(QList<QuestionId> ids) override;
    QCoro::Task<QList<SectionedQuestionsPackPtr>> loadQuestionSections() override;
    QCoro::Task<QList<RangeQuestionsPackPtr>> loadRangeQuestionPacks() override;
    QCoro::Task<QuestionsPackPtr> loadQuestionPackInfo(QuestionsPackId id) override;
    QCoro::Task<QList<QuestionsPackPtr>> loadQuestionPackInformations(QList<QuestionsPackId> ids) override;
    Stream<int> watchQuestionsCount(CourseId courseId) override;
    Stream<CourseId> cacheLoadedEvents() override { return cacheLoaded.stream(); }

    ReplaySubject<CourseId> cacheLoaded;

private:
    QList<Question> m_questions;
    QHash<QuestionId, Question> m_byId;
    QHash<QuestionsPackId, QuestionsPackPtr> m_packs;
    ValueSubject<int> m_count{0};
};

class FakeCourseUserDataRepository final : public CourseUserDataRepository {
public:
    ValueSubject<std::optional<CourseId>> current{std::nullopt};

    Stream<std::optional<CourseId>> defaultCourseId() override { return current.stream(); }
    QCoro::Task<> updateDefaultCourseId(CourseId courseId) override;
};

} // namespace quiz_testing
