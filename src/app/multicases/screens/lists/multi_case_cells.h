#pragma once

#include "multicases/domain/multi_cases.h"

#include <QSet>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace tavrimo {

// The cells the case lists draw, made from the content, the progress and the favourites.

// The stripe on a case cell's left edge: `blue` for a medal, `red` for a result without one.
enum class SingleMultiCaseBorderStyle { none, red, blue };

struct SingleMultiCaseState {
    MultiCaseId id;
    MultiCaseMedal medal = MultiCaseMedal::none;
    int number = 0;
    // Absent while diagnoses are hidden or the case has none.
    std::optional<QString> diagnosis;
    bool isFavorite = false;
    std::optional<MultiCaseExamResult> bestExamResult;
    SingleMultiCaseBorderStyle borderStyle = SingleMultiCaseBorderStyle::none;
    bool operator==(const SingleMultiCaseState &) const = default;
};

SingleMultiCaseState toSingleMultiCaseState(const MultiCaseInfo &multiCase, const MultiCaseUserProgress *progress,
                                            bool showDiagnosis, bool isFavorite);

struct MultiCasesTopicCellState {
    MultiCasesTopicId id;
    QString name;
    std::optional<QString> subname;
    int casesCount = 0;
    int favoritesCount = 0;
    int learnedCount = 0;
    bool operator==(const MultiCasesTopicCellState &) const = default;
};

struct MultiCasesTopicsListState {
    std::vector<MultiCasesTopicCellState> topics;
    int learned = 0;
    int total = 0;
    bool operator==(const MultiCasesTopicsListState &) const = default;
};

// The progress rows by case id, for looking cases up.
using MultiCaseProgressIndex = QHash<QString, const MultiCaseUserProgress *>;
MultiCaseProgressIndex indexProgress(const std::vector<MultiCaseUserProgress> &progress);

// A medal other than none.
bool isLearned(const MultiCaseUserProgress &progress);
int learnedCountOf(const std::vector<MultiCaseUserProgress> &progress);

// One cell per topic in topic order; counts go by the topic's case ids, learned by the progress rows
// of those ids. Once the cases are in memory (`stored`), an id naming no stored case is not counted,
// as the topic's list does not show it.
std::vector<MultiCasesTopicCellState> topicCellsOf(const std::vector<MultiCasesTopic> &topics,
                                                   const MultiCaseProgressIndex &progress,
                                                   const QSet<MultiCaseId> &favorites,
                                                   const std::optional<QSet<QString>> &stored);

// The whole part of learned × 100 ÷ total; 0 without cases.
int learnedPercentOf(int learned, int total);

// The small picture of a medal; none for no medal.
QUrl smallMedalImageOf(MultiCaseMedal medal);

// As the views read them: {caseId, number, diagnosis, hasDiagnosis, isFavorite, hasResult,
// resultText, medalImage, border ("none", "red", "blue")}.
QVariantMap caseCellForView(const SingleMultiCaseState &cell);
// {topicId, name, subname, casesCount, favoritesCount, learnedCount}
QVariantList topicCellsForView(const std::vector<MultiCasesTopicCellState> &topics);

} // namespace tavrimo
