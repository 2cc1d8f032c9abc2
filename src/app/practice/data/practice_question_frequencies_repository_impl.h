/*
 * Binds the shared frequency table storage to practice questions: the base template does the work,
 * while this class fixes the interface, the id type and the table name.
 */
#pragma once

#include "data/repositories/frequency_table_repository.h"
#include "practice/domain/practice_question_frequencies_repository.h"

namespace tavrimo {

class PracticeQuestionFrequenciesRepositoryImpl final
    : public FrequencyTableRepository<PracticeQuestionFrequenciesRepository, PracticeQuestionId> {
public:
    PracticeQuestionFrequenciesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock)
        : FrequencyTableRepository(database, syncTrigger, clock, QStringLiteral("practice_question_frequencies_table"))
    {
    }
};

} // namespace tavrimo
