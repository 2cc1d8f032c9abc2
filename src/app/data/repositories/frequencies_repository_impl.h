/*
 * Binds FrequencyTableRepository to QuestionId and questions_frequencies_table; the constructor
 * supplies the table name and the base class does the rest.
 */
#pragma once

#include "data/repositories/frequency_table_repository.h"
#include "domain/repositories/user_data/frequencies_repository.h"

namespace tavrimo {

class FrequenciesRepositoryImpl final : public FrequencyTableRepository<FrequenciesRepository, QuestionId> {
public:
    FrequenciesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger, ProgressClock &clock)
        : FrequencyTableRepository(database, syncTrigger, clock, QStringLiteral("questions_frequencies_table"))
    {
    }
};

} // namespace tavrimo
