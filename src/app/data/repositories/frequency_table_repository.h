/*
 * Turns calls made with typed ids into calls on a FrequencyTable and turns its results back. The
 * table sees a question number with its course, so Id must have the members id and courseId and be
 * built by braces from those two, in that order. Derived classes choose the Id type and the table
 * name and need no methods of their own.
 */
#pragma once

#include "data/repositories/frequency_table.h"

namespace tavrimo {

// A frequencies repository over a frequency table: the test questions and the practice questions
// differ only in their id type and their table.
template <typename Repository, typename Id>
class FrequencyTableRepository : public Repository {
public:
    Stream<QHash<Id, int>> getQuestionFrequencies(CourseId courseId) override
    {
        // courseId is captured by value because the mapping runs on later results, after this call
        // has returned.
        return m_table.counts(courseId).map([courseId](const QHash<int, int> &counts) {
            QHash<Id, int> byQuestion;
            for (auto it = counts.begin(); it != counts.end(); ++it)
                byQuestion.insert(Id{it.key(), courseId}, it.value());
            return byQuestion;
        });
    }

    QCoro::Task<> incrementFrequencyQuestion(QList<Id> ids) override
    {
        QList<std::pair<int, CourseId>> questions;
        for (const Id &id : ids)
            questions.append({id.id, id.courseId});
        auto task = m_table.increment(std::move(questions));
        co_await std::move(task);
    }

    QCoro::Task<> deleteFrequenciesForCourse(CourseId courseId) override
    {
        auto task = m_table.deleteForCourse(std::move(courseId));
        co_await std::move(task);
    }

    QCoro::Task<bool> hasAny() override
    {
        auto task = m_table.hasAny();
        const bool found = co_await std::move(task);
        co_return found;
    }

    QCoro::Task<> deleteEntry(Id id) override
    {
        auto task = m_table.deleteEntry(id.id, id.courseId);
        co_await std::move(task);
    }

protected:
    // Protected, so that construction is left to a derived class, which pairs Id with the right
    // table.
    FrequencyTableRepository(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock, QString table)
        : m_table(database, syncTrigger, clock, std::move(table))
    {
    }

private:
    FrequencyTable m_table;
};

} // namespace tavrimo
