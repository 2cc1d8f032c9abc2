/*
 * Builds the ready states of the block and theme views from the packs and the user's progress.
 * Cells are made one per pack, in pack order, by looking the pack's id up in the completed set;
 * the completed totals are then counted from the cells. Marks on single questions are counted per
 * pack by countIn(). Only the large themes state drops cells by the filter.
 */
#include "courses/screens/training/training_cells.h"

#include <algorithm>

namespace tavrimo {

namespace {

// Walks the pack's questions rather than the ids, so ids from other packs do not count: questions
// 1, 2 and 3 against ids 2, 3 and 9 give 2.
int countIn(const QList<Question> &questions, const QSet<QuestionId> &ids)
{
    if (ids.isEmpty())
        return 0;
    return int(std::count_if(questions.begin(), questions.end(),
                             [&ids](const Question &question) { return ids.contains(question.id()); }));
}

QList<SectionCardState> sectionCards(const QList<SectionPack> &packs, const PacksProgress &progress)
{
    QList<SectionCardState> cards;
    cards.reserve(packs.size());
    for (const SectionPack &pack : packs)
        cards.append({pack, int(pack->questions().size()), countIn(pack->questions(), progress.favorites),
                      progress.completed.contains(pack->id())});
    return cards;
}

template <typename Cell>
int completedCount(const QList<Cell> &cells)
{
    return int(std::count_if(cells.begin(), cells.end(), [](const Cell &cell) { return cell.isCompleted; }));
}

} // namespace

TrainingRangesReady rangesReady(const QList<RangePack> &packs, const QSet<QuestionsPackId> &completed)
{
    TrainingRangesReady ready;
    ready.cells.reserve(packs.size());
    for (const RangePack &pack : packs)
        ready.cells.append({pack, completed.contains(pack->id())});
    ready.rangesCount = int(packs.size());
    ready.completedRangesCount = completedCount(ready.cells);
    return ready;
}

TrainingRangesLargeReady rangesLargeReady(const QList<RangePack> &packs, const PacksProgress &progress,
                                          TrainingFilter filter)
{
    TrainingRangesLargeReady ready;
    // The filter is only passed along here: the cells hold every block, whatever is chosen.
    ready.filter = filter;
    ready.cells.reserve(packs.size());
    // A pack without an entry in bestResults gets 0.
    for (const RangePack &pack : packs)
        ready.cells.append({pack, progress.completed.contains(pack->id()),
                            countIn(pack->questions(), progress.mistakes),
                            countIn(pack->questions(), progress.favorites), progress.bestResults.value(pack->id(), 0)});
    ready.rangesCount = int(packs.size());
    ready.completedRangesCount = completedCount(ready.cells);
    return ready;
}

TrainingSectionsData sectionsData(const QList<SectionPack> &packs, const PacksProgress &progress)
{
    TrainingSectionsData data;
    data.cells = sectionCards(packs, progress);
    data.totalSectionsCount = int(packs.size());
    data.completedSectionsCount = completedCount(data.cells);
    return data;
}

TrainingSectionsLargeReady sectionsLargeReady(const QList<SectionPack> &packs, const PacksProgress &progress,
                                              TrainingFilter filter)
{
    // The full list comes first because the counts must include the themes the filter hides: with
    // five themes, two of them completed, notCompleted leaves three cells but counts of 5 and 2.
    const QList<SectionCardState> all = sectionCards(packs, progress);
    TrainingSectionsLargeReady ready;
    ready.filter = filter;
    ready.totalSectionsCount = int(all.size());
    ready.completedSectionsCount = completedCount(all);
    std::copy_if(all.begin(), all.end(), std::back_inserter(ready.cells),
                 [filter](const SectionCardState &card) { return passesFilter(filter, card.isCompleted); });
    return ready;
}

} // namespace tavrimo
