/*
 * Describes the quiz summary as plain comparable values. The state is either empty or data, and
 * the data holds further variants for the chart, the additional info and the bottom button, so
 * each of these has one form at a time. Sentences travel as enum values until textOf() turns them
 * into text, while statistic rows already hold finished strings. Equality is memberwise
 * throughout, so two states are equal only when all their contents are.
 */
#pragma once

#include "components/result_charts/chart_color.h"
#include "domain/entities/questions_pack_id.h"
#include "quiz/screens/quiz/question_numbers_cell_state.h"

#include <QList>
#include <QString>
#include <chrono>
#include <optional>
#include <variant>

namespace tavrimo {

// The percentage is stored beside the counts and not derived from them here, so the code that
// fills this in must keep the three numbers consistent.
struct CircularChartState {
    int progressPercent = 0;
    int completedCount = 0;
    int totalCount = 0;
    ChartColor color = ChartColor::red;
    bool operator==(const CircularChartState &) const = default;
};

// The marathon's chart: only the number of correct answers.
struct WavesChartState {
    int count = 0;
    bool operator==(const WavesChartState &) const = default;
};

using ChartState = std::variant<CircularChartState, WavesChartState>;

// One row of a statistic list; made only by the named constructors.
class StatisticMetric {
public:
    // Without a duration the value is a dash, not zero.
    static StatisticMetric averageTimeOfAnswer(std::optional<std::chrono::milliseconds> duration);
    static StatisticMetric timeOfSprint(std::chrono::milliseconds duration);
    static StatisticMetric timeOfNonStop(std::chrono::milliseconds duration);
    static StatisticMetric timeOfMarathon(std::chrono::milliseconds duration);

    const QString &title() const { return m_title; }
    const QString &value() const { return m_value; }
    bool operator==(const StatisticMetric &) const = default;

private:
    // The only constructor besides copy and move, so there is no default one: fill a QList of
    // metrics by appending or from a list, not with resize().
    StatisticMetric(QString title, QString value) : m_title(std::move(title)), m_value(std::move(value)) {}

    QString m_title;
    QString m_value;
};

// Stored nowhere; the order is the order of the texts below.
enum class AdditionalInfoTextType {
    generalMistakesResult,
    mistakesBestResult,
    mistakesRegularResult,
    rareRegularResult,
    rareBestResult,
};

// A value added here needs its own case in textOf(), otherwise its text comes out empty.
enum class MistakesBlockText {
    trainingBadResult,
    trainingMediumResult,
    trainingBestResult,
    shortExamBadResult,
    shortExamGoodResult,
    shortExamGoodResultAlreadyCompleted,
    favoritesBadResult,
    favoritesMediumResult,
    favoritesGoodResult,
};

QString textOf(AdditionalInfoTextType type);
QString textOf(MistakesBlockText text);

struct AdditionalInfoStatisticList {
    // The order of the rows counts in the comparison.
    QList<StatisticMetric> metrics;
    bool operator==(const AdditionalInfoStatisticList &) const = default;
};

struct AdditionalInfoText {
    // Has no default, so set it on creation: empty braces give generalMistakesResult, but a plain
    // local without braces leaves it indeterminate.
    AdditionalInfoTextType text;
    bool operator==(const AdditionalInfoText &) const = default;
};

// The exams' pair of cards: mistakes and time taken.
struct AdditionalInfoBlocks {
    int mistakesCount = 0;
    bool markMistakesGreen = false;
    // Holds whole seconds; a duration in milliseconds needs an explicit duration_cast, since
    // chrono does not convert implicitly when precision could be lost.
    std::chrono::seconds totalDuration{0};
    bool operator==(const AdditionalInfoBlocks &) const = default;
};

struct AdditionalInfoMistakesBlock {
    int mistakesCount = 0;
    bool markMistakesGreen = false;
    // Needs a value on creation, like the text of AdditionalInfoText.
    MistakesBlockText text;
    bool operator==(const AdditionalInfoMistakesBlock &) const = default;
};

using AdditionalInfo =
    std::variant<AdditionalInfoStatisticList, AdditionalInfoText, AdditionalInfoBlocks, AdditionalInfoMistakesBlock>;

struct QuizResultsBottomButtonShowDetails {
    bool operator==(const QuizResultsBottomButtonShowDetails &) const = default;
};

// Carries the pack id inside the alternative, so an id to mark exists only while this is the
// chosen button.
struct QuizResultsBottomButtonMarkAsCompleted {
    QuestionsPackId packId;
    bool operator==(const QuizResultsBottomButtonMarkAsCompleted &) const = default;
};

using QuizResultsBottomButton =
    std::variant<QuizResultsBottomButtonShowDetails, QuizResultsBottomButtonMarkAsCompleted>;

// First alternative of QuizResultsState, so a default-constructed state is empty. Moving it in the
// variant would change that.
struct QuizResultsStateEmpty {
    static constexpr const char *kind = "empty";
    bool operator==(const QuizResultsStateEmpty &) const = default;
};

// A default-made value already has a form for each variant, the first alternative: a red circular
// chart at zero, an empty statistic list and the show-details button.
struct QuizResultsStateData {
    static constexpr const char *kind = "data";
    QString title;
    ChartState chart;
    AdditionalInfo additionalInfo;
    QList<QuestionNumbersCellState> questionCells;
    QuizResultsBottomButton bottomButton;
    bool operator==(const QuizResultsStateData &) const = default;
};

using QuizResultsState = std::variant<QuizResultsStateEmpty, QuizResultsStateData>;

} // namespace tavrimo
