/*
 * Turns cases, progress rows and favourites into the cells of the case and topic lists, and those
 * cells into maps for the views. Callers index the progress by case id first, so that each case
 * finds its row without a scan. The functions keep no state between calls: a cell depends on
 * nothing but the arguments.
 */
#include "multicases/screens/lists/multi_case_cells.h"

namespace tavrimo {

SingleMultiCaseState toSingleMultiCaseState(const MultiCaseInfo &multiCase, const MultiCaseUserProgress *progress,
                                            bool showDiagnosis, bool isFavorite)
{
    SingleMultiCaseState cell;
    cell.id = multiCase.id;
    cell.number = multiCase.number;
    cell.isFavorite = isFavorite;
    if (showDiagnosis)
        cell.diagnosis = multiCase.diagnosis;
    // A case without a progress row keeps the defaults: no medal, no result, no stripe.
    if (!progress)
        return cell;
    cell.medal = progress->medal;
    cell.bestExamResult = progress->bestExamResult;
    // The medal is asked first, so a case with a medal stays blue whatever its result. A result of
    // 0 out of 0 gives no red stripe, though the cell still carries it.
    if (progress->medal != MultiCaseMedal::none)
        cell.borderStyle = SingleMultiCaseBorderStyle::blue;
    else if (progress->bestExamResult && progress->bestExamResult->allCount != 0)
        cell.borderStyle = SingleMultiCaseBorderStyle::red;
    return cell;
}

// The index points into the given vector, so the vector must outlive it and must not be changed
// meanwhile. Of two rows with the same case id, the later one stays.
MultiCaseProgressIndex indexProgress(const std::vector<MultiCaseUserProgress> &progress)
{
    MultiCaseProgressIndex index;
    index.reserve(qsizetype(progress.size()));
    for (const MultiCaseUserProgress &row : progress)
        index.insert(row.id.id, &row);
    return index;
}

bool isLearned(const MultiCaseUserProgress &progress)
{
    return progress.medal != MultiCaseMedal::none;
}

// Counts rows and not distinct cases, so it relies on one row per case.
int learnedCountOf(const std::vector<MultiCaseUserProgress> &progress)
{
    return int(std::count_if(progress.begin(), progress.end(), isLearned));
}

std::vector<MultiCasesTopicCellState> topicCellsOf(const std::vector<MultiCasesTopic> &topics,
                                                   const MultiCaseProgressIndex &progress,
                                                   const QSet<MultiCaseId> &favorites,
                                                   const std::optional<QSet<QString>> &stored)
{
    std::vector<MultiCasesTopicCellState> cells;
    cells.reserve(topics.size());
    for (const MultiCasesTopic &topic : topics) {
        // A case the topic lists twice is one case, as its list shows it: counted, starred and learned once.
        QSet<QString> caseIds(topic.multiCasesIds.begin(), topic.multiCasesIds.end());
        // An absent set leaves the ids as they are, while a present but empty one brings all three
        // counts to 0.
        if (stored)
            caseIds.intersect(*stored);
        MultiCasesTopicCellState cell{topic.id, topic.name, topic.subname, int(caseIds.size())};
        for (const QString &caseId : caseIds) {
            // Topics list bare case ids and favourites are kept by case and course, so the topic's
            // course completes the key.
            if (favorites.contains(MultiCaseId{caseId, topic.id.courseId}))
                ++cell.favoritesCount;
            // Null for a case without a progress row, which then is not learned.
            const MultiCaseUserProgress *row = progress.value(caseId);
            if (row && isLearned(*row))
                ++cell.learnedCount;
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

// Multiplying before dividing keeps the fraction until the end: 2 of 3 is 200 / 3, so 66. The
// product is made in 64 bits, as it could overflow an int. The check for 0 prevents a division by
// zero.
int learnedPercentOf(int learned, int total)
{
    return total == 0 ? 0 : int(qint64(learned) * 100 / total);
}

QUrl smallMedalImageOf(MultiCaseMedal medal)
{
    switch (medal) {
    case MultiCaseMedal::bronze:
        return QUrl(QStringLiteral("qrc:/assets/multicases/bronze_medal_small.svg"));
    case MultiCaseMedal::silver:
        return QUrl(QStringLiteral("qrc:/assets/multicases/silver_medal_small.svg"));
    case MultiCaseMedal::gold:
        return QUrl(QStringLiteral("qrc:/assets/multicases/gold_medal_small.svg"));
    case MultiCaseMedal::none:
        break;
    }
    return QUrl();
}

namespace {

QString borderName(SingleMultiCaseBorderStyle style)
{
    switch (style) {
    case SingleMultiCaseBorderStyle::red:
        return QStringLiteral("red");
    case SingleMultiCaseBorderStyle::blue:
        return QStringLiteral("blue");
    case SingleMultiCaseBorderStyle::none:
        break;
    }
    return QStringLiteral("none");
}

} // namespace

// An absent diagnosis or result becomes an empty string, so hasDiagnosis and hasResult let a view
// tell absent from empty. A result of 7 correct out of 10 reads "7/10".
QVariantMap caseCellForView(const SingleMultiCaseState &cell)
{
    const std::optional<MultiCaseExamResult> &result = cell.bestExamResult;
    return {{QStringLiteral("caseId"), cell.id.id},
            {QStringLiteral("number"), cell.number},
            {QStringLiteral("diagnosis"), cell.diagnosis.value_or(QString())},
            {QStringLiteral("hasDiagnosis"), cell.diagnosis.has_value()},
            {QStringLiteral("isFavorite"), cell.isFavorite},
            {QStringLiteral("hasResult"), result.has_value()},
            {QStringLiteral("resultText"),
             result ? QStringLiteral("%1/%2").arg(result->correctCount).arg(result->allCount) : QString()},
            {QStringLiteral("medalImage"), smallMedalImageOf(cell.medal)},
            {QStringLiteral("border"), borderName(cell.borderStyle)}};
}

// Keeps the order of the topics. An absent subname and an empty one look the same to the view.
QVariantList topicCellsForView(const std::vector<MultiCasesTopicCellState> &topics)
{
    QVariantList list;
    list.reserve(qsizetype(topics.size()));
    for (const MultiCasesTopicCellState &topic : topics)
        list.append(QVariantMap{{QStringLiteral("topicId"), topic.id.id},
                                {QStringLiteral("name"), topic.name},
                                {QStringLiteral("subname"), topic.subname.value_or(QString())},
                                {QStringLiteral("casesCount"), topic.casesCount},
                                {QStringLiteral("favoritesCount"), topic.favoritesCount},
                                {QStringLiteral("learnedCount"), topic.learnedCount}});
    return list;
}

} // namespace tavrimo
