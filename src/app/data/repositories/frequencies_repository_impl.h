#pragma once

#include "data/repositories/frequency_table.h"
#include "domain/repositories/user_data/frequencies_repository.h"

namespace tavrimo {

class FrequenciesRepositoryImpl final : public FrequenciesRepository {
public:
    FrequenciesRepositoryImpl(VelmoraDatabase &database, SyncTrigger &syncTrigger);

    Stream<QHash<QuestionId, int>> getQuestionFrequencies(CourseId courseId) override;
    QCoro::Task<> incrementFrequencyQuestion(QList<QuestionId> ids) override;
    QCoro::Task<> deleteFrequenciesForCourse(CourseId courseId) override;
    QCoro::Task<bool> hasAny() override;
    QCoro::Task<> deleteEntry(QuestionId id) override;

private:
    FrequencyTable m_table;
};

} // namespace tavrimo
