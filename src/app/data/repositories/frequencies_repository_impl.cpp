/*
 * Serves question frequencies by passing each call to m_table, which works with plain question
 * numbers. The methods here convert: ids are split into number and course on the way in and put
 * together again on the way out.
 */
#include "data/repositories/frequencies_repository_impl.h"

namespace tavrimo {

FrequenciesRepositoryImpl::FrequenciesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger)
    : m_table(database, syncTrigger, QStringLiteral("questions_frequencies_table"))
{
}

Stream<QHash<QuestionId, int>> FrequenciesRepositoryImpl::getQuestionFrequencies(CourseId courseId)
{
    // The counts carry no course, so courseId is captured by value and added to each key: 7 with
    // count 2 becomes QuestionId{7, courseId} with count 2.
    return m_table.counts(courseId).map([courseId](const QHash<int, int> &counts) {
        QHash<QuestionId, int> byQuestion;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            byQuestion.insert(QuestionId{it.key(), courseId}, it.value());
        return byQuestion;
    });
}

QCoro::Task<> FrequenciesRepositoryImpl::incrementFrequencyQuestion(QList<QuestionId> ids)
{
    QList<std::pair<int, CourseId>> questions;
    // Repeated ids are kept, since each occurrence is to add one to the count.
    for (const QuestionId &id : ids)
        questions.append({id.id, id.courseId});
    auto task = m_table.increment(std::move(questions));
    co_await std::move(task);
}

QCoro::Task<> FrequenciesRepositoryImpl::deleteFrequenciesForCourse(CourseId courseId)
{
    auto task = m_table.deleteForCourse(std::move(courseId));
    co_await std::move(task);
}

QCoro::Task<bool> FrequenciesRepositoryImpl::hasAny()
{
    auto task = m_table.hasAny();
    const bool found = co_await std::move(task);
    co_return found;
}

QCoro::Task<> FrequenciesRepositoryImpl::deleteEntry(QuestionId id)
{
    auto task = m_table.deleteEntry(id.id, id.courseId);
    co_await std::move(task);
}

} // namespace tavrimo
