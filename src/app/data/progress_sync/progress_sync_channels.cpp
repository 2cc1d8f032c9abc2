/*
 * Pairs each progress table with the conversions its sync needs and builds the channels from those
 * pairs. A function ending in Delta narrows a row to what travels to the server, and its partner
 * ending in Row builds a row from a delta and a time given by the channel. They keep no state, so
 * plain function pointers are enough for the shared channel template.
 */
#include "data/progress_sync/progress_sync_channels.h"

#include "data/db/schema/multi_case_rows.h"
#include "data/db/schema/progress_rows.h"
#include "data/progress_sync/table_sync_channel.h"

namespace tavrimo {

namespace {

// Row and Delta are deduced from both pointers, so a pair whose two functions disagree about the
// types does not compile.
template <typename Row, typename Delta>
std::shared_ptr<ProgressSyncChannel> channel(VelmoraDatabase &database, Delta (*toDelta)(const Row &),
                                             Row (*toRow)(const Delta &, qint64))
{
    return std::make_shared<TableSyncChannel<Row, Delta>>(database, toDelta, toRow);
}

CompletedBlockDelta blockDelta(const QuestionsPackUserProgressTableData &row)
{
    // A missing best result is sent as 0, so the receiver cannot tell it from a real 0. Braces
    // reject implicit narrowing, hence the casts to int.
    return {{int(row.packId), row.courseId, row.isSection}, row.isCompleted, int(row.bestResult.value_or(0))};
}

QuestionsPackUserProgressTableData blockRow(const CompletedBlockDelta &delta, qint64 updatedAtMs)
{
    // The values are positional: the percentage comes before the finished flag here, the reverse
    // of the delta. When a reply is applied, the time is one less than the sync time, 4999 for a
    // sync at 5000, so the cleaning that follows, with its limit of 5000, covers the row.
    return {updatedAtMs, true, delta.id.id, delta.id.courseId, delta.id.isSection, delta.bestPercent, delta.isFinished};
}

FavoriteQuestionDelta favoriteDelta(const FavoritesTableData &row)
{
    return {{int(row.questionId), row.courseId}, row.isFavorite, row.isLearned};
}

FavoritesTableData favoriteRow(const FavoriteQuestionDelta &delta, qint64 updatedAtMs)
{
    return {updatedAtMs, true, delta.id.id, delta.id.courseId, delta.isFavorite, delta.isLearned};
}

QuestionRarityDelta frequencyDelta(const QuestionsFrequenciesTableData &row)
{
    // The table's dropsCount and the delta's appearancesCount are the same number under two names.
    return {{int(row.questionId), row.courseId}, int(row.dropsCount)};
}

QuestionsFrequenciesTableData frequencyRow(const QuestionRarityDelta &delta, qint64 updatedAtMs)
{
    return {updatedAtMs, true, delta.id.id, delta.id.courseId, delta.appearancesCount};
}

QuestionMistakeDelta mistakeDelta(const MistakesTableData &row)
{
    return {{int(row.questionId), row.courseId}, row.haveMistake, int(row.mistakeCount)};
}

MistakesTableData mistakeRow(const QuestionMistakeDelta &delta, qint64 updatedAtMs)
{
    return {updatedAtMs, true, delta.id.id, delta.id.courseId, delta.haveMistake, delta.mistakeCount};
}

FavoriteMultiCaseDelta caseFavoriteDelta(const MultiCasesFavoritesTableData &row)
{
    return {{row.multiCaseId, row.courseId}, row.isFavorite};
}

MultiCasesFavoritesTableData caseFavoriteRow(const FavoriteMultiCaseDelta &delta, qint64 updatedAtMs)
{
    return {updatedAtMs, true, delta.id.id, delta.id.courseId, delta.isFavorite};
}

MultiCaseProgressDelta caseProgressDelta(const MultiCaseUserProgressTableData &row)
{
    // A row without an exam result sends the counts of a default result.
    const MultiCaseExamResult result = row.bestExamResult.value_or(MultiCaseExamResult{});
    return {{row.multiCaseId, row.courseId}, row.medal, result.correctCount, result.allCount};
}

MultiCaseUserProgressTableData caseProgressRow(const MultiCaseProgressDelta &delta, qint64 updatedAtMs)
{
    // The delta's bestResult is a count of correct answers, not a percentage: 7 right out of 10
    // travels as 7 and 10 and comes back as the same pair.
    return {updatedAtMs,       true,        delta.id.id,
            delta.id.courseId, delta.medal, MultiCaseExamResult{delta.bestResult, delta.totalQuestionsCount}};
}

PracticeStationProgressDelta stationDelta(const PracticeStationProgressTableData &row)
{
    return {{int(row.stationId), row.courseId}, row.isDone};
}

PracticeStationProgressTableData stationRow(const PracticeStationProgressDelta &delta, qint64 updatedAtMs)
{
    // The course id precedes the station number here, while the other rows put the course second.
    return {updatedAtMs, true, delta.id.courseId, delta.id.id, delta.isDone};
}

PracticeQuestionRarityDelta practiceFrequencyDelta(const PracticeQuestionFrequenciesTableData &row)
{
    return {{int(row.questionId), row.courseId}, int(row.dropsCount)};
}

PracticeQuestionFrequenciesTableData practiceFrequencyRow(const PracticeQuestionRarityDelta &delta, qint64 updatedAtMs)
{
    return {updatedAtMs, true, delta.id.id, delta.id.courseId, delta.appearancesCount};
}

} // namespace

ProgressSyncChannels createProgressSyncChannels(VelmoraDatabase &database)
{
    // The channels keep a reference to the database, so it must outlive them.
    return {channel(database, blockDelta, blockRow),
            channel(database, favoriteDelta, favoriteRow),
            channel(database, frequencyDelta, frequencyRow),
            channel(database, mistakeDelta, mistakeRow),
            channel(database, caseFavoriteDelta, caseFavoriteRow),
            channel(database, caseProgressDelta, caseProgressRow),
            channel(database, stationDelta, stationRow),
            channel(database, practiceFrequencyDelta, practiceFrequencyRow)};
}

} // namespace tavrimo
