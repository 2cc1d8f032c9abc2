/*
 * Keeps a count per practice question in practice_question_frequencies_table, leaving the storage
 * work to a FrequencyTable. That table deals in bare question numbers and courses, so the methods
 * here convert between those and PracticeQuestionId and pass the rest through.
 */
#include "data/repositories/practice_question_frequencies_repository_impl.h"

namespace tavrimo {

PracticeQuestionFrequenciesRepositoryImpl::PracticeQuestionFrequenciesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger)
    : m_table(database, syncTrigger, QStringLiteral("practice_question_frequencies_table"))
{
}

Stream<QHash<PracticeQuestionId, int>> PracticeQuestionFrequenciesRepositoryImpl::getQuestionFrequencies(CourseId courseId)
{
    // The counts are already those of one course and keyed by number alone, so the course is put
    // back into each key: 7 with count 3 becomes question 7 of courseId with count 3.
    return m_table.counts(courseId).map([courseId](const QHash<int, int> &counts) {
        QHash<PracticeQuestionId, int> byQuestion;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            byQuestion.insert(PracticeQuestionId{it.key(), courseId}, it.value());
        return byQuestion;
    });
}

QCoro::Task<> PracticeQuestionFrequenciesRepositoryImpl::incrementFrequencyQuestion(QList<PracticeQuestionId> ids)
{
    // Each pair carries its own course, so one call may mix courses. Repeated ids are passed on as
    // they come, not merged.
    QList<std::pair<int, CourseId>> questions;
    for (const PracticeQuestionId &id : ids)
        questions.append({id.id, id.courseId});
    auto task = m_table.increment(std::move(questions));
    co_await std::move(task);
}

QCoro::Task<> PracticeQuestionFrequenciesRepositoryImpl::deleteFrequenciesForCourse(CourseId courseId)
{
    auto task = m_table.deleteForCourse(std::move(courseId));
    co_await std::move(task);
}

QCoro::Task<bool> PracticeQuestionFrequenciesRepositoryImpl::hasAny()
{
    auto task = m_table.hasAny();
    const bool found = co_await std::move(task);
    co_return found;
}

QCoro::Task<> PracticeQuestionFrequenciesRepositoryImpl::deleteEntry(PracticeQuestionId id)
{
    auto task = m_table.deleteEntry(id.id, id.courseId);
    co_await std::move(task);
}

} // namespace tavrimo
