/*
 * Declares the practice question counters as a thin layer over a shared frequency table, adding
 * only the typed question ids.
 */
#pragma once

#include "data/repositories/frequency_table.h"
#include "domain/repositories/user_data/practice_question_frequencies_repository.h"

namespace tavrimo {

class PracticeQuestionFrequenciesRepositoryImpl final : public PracticeQuestionFrequenciesRepository {
public:
    PracticeQuestionFrequenciesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger);

    Stream<QHash<PracticeQuestionId, int>> getQuestionFrequencies(CourseId courseId) override;
    QCoro::Task<> incrementFrequencyQuestion(QList<PracticeQuestionId> ids) override;
    QCoro::Task<> deleteFrequenciesForCourse(CourseId courseId) override;
    QCoro::Task<bool> hasAny() override;
    QCoro::Task<> deleteEntry(PracticeQuestionId id) override;

private:
    // The only state: the database and sync trigger given to the constructor go on to it and are
    // not kept here.
    FrequencyTable m_table;
};

} // namespace tavrimo
