#pragma once

#include "courses/screens/training/training_states.h"
#include "domain/entities/question_id.h"
#include "domain/entities/questions_pack_id.h"

#include <QHash>
#include <QSet>

namespace tavrimo {

// The progress of a course's blocks and themes, as the Tests tab's holders read it.
struct PacksProgress {
    QSet<QuestionsPackId> completed;
    QSet<QuestionId> favorites;
    QSet<QuestionId> mistakes;
    QHash<QuestionsPackId, int> bestResults;
};

TrainingRangesReady rangesReady(const QList<RangePack> &packs, const QSet<QuestionsPackId> &completed);
TrainingRangesLargeReady rangesLargeReady(const QList<RangePack> &packs, const PacksProgress &progress,
                                          TrainingFilter filter);
TrainingSectionsData sectionsData(const QList<SectionPack> &packs, const PacksProgress &progress);
// The counts cover every theme; the cells only those that pass the filter.
TrainingSectionsLargeReady sectionsLargeReady(const QList<SectionPack> &packs, const PacksProgress &progress,
                                              TrainingFilter filter);

} // namespace tavrimo
