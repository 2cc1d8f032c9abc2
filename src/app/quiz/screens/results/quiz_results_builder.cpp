/*
 * Works out the content of the results page from a finished quiz, keeping nothing between calls.
 * buildQuizResults() takes the title, chart, extra block and button from partsFor(), which chooses
 * them by quiz type and score, then adds one numbered cell per question. A type that no branch of
 * partsFor() accepts ends in NoResultsPageError. Chart colours and result texts share the two
 * percent limits, so changing a limit moves both.
 */
#include "quiz/screens/results/quiz_results_builder.h"

namespace tavrimo {

namespace {

using namespace std::chrono_literals;

// Both limits belong to the better side in the `<` tests: 70 already passes, 69 does not.
constexpr int passPercent = 70;
constexpr int goodPercent = 90;

// The share of the page that depends on the quiz type. Branches that return only three values get
// the show-details button from the default.
struct Parts {
    QString title;
    ChartState chart;
    AdditionalInfo additionalInfo;
    QuizResultsBottomButton bottomButton = QuizResultsBottomButtonShowDetails{};
};

int mistakesOf(const QuizStateFinished &finished)
{
    return static_cast<int>(finished.wrongQuestionIds.size());
}

std::optional<std::chrono::milliseconds> averageTimePerAnswer(const QuizStateFinished &finished)
{
    // An empty quiz has no average, and the check also keeps the division below from dividing by
    // zero. A quiz of 60 seconds with 20 questions gives 3 seconds.
    if (finished.examQuestions.isEmpty())
        return std::nullopt;
    return finished.quizDuration / finished.examQuestions.size();
}

AdditionalInfo timeStatistics(const QuizStateFinished &finished, StatisticMetric total)
{
    return AdditionalInfoStatisticList{
        {std::move(total), StatisticMetric::averageTimeOfAnswer(averageTimePerAnswer(finished))}};
}

// The mistakes block of training, short exam and favourites, green when there is no wrong answer.
AdditionalInfo mistakesBlock(const QuizStateFinished &finished, MistakesBlockText text)
{
    return AdditionalInfoMistakesBlock{mistakesOf(finished), finished.wrongQuestionIds.isEmpty(), text};
}

// The first matching branch wins, so the broad tests isMistakeClearingType() and isExamType() must
// stay below the specific types they might also cover.
Parts partsFor(const QuizStateFinished &finished, bool blockCompleted)
{
    const int percent = finished.percent;
    const ChartState circular = circularChartOf(finished);
    const QuizType &type = finished.quizType;
    const QString result = QStringLiteral("Результат");

    if (is<QuizTypeSprint>(type))
        return {QStringLiteral("Результат спринта"), circular,
                timeStatistics(finished, StatisticMetric::timeOfSprint(finished.quizDuration))};
    if (is<QuizTypeNonStop>(type))
        return {QStringLiteral("Результат Нон-стоп!"), circular,
                timeStatistics(finished, StatisticMetric::timeOfNonStop(finished.quizDuration))};
    // The marathon's chart carries a bare count of right answers instead of a percentage with a
    // colour.
    if (is<QuizTypeMarathon>(type))
        return {QStringLiteral("Результат марафона"), WavesChartState{finished.correctCount},
                timeStatistics(finished, StatisticMetric::timeOfMarathon(finished.quizDuration))};
    if (is<QuizTypeRare>(type))
        return {result, circular,
                AdditionalInfoText{finished.wrongQuestionIds.isEmpty() ? AdditionalInfoTextType::rareBestResult
                                                                       : AdditionalInfoTextType::rareRegularResult}};
    // The best text depends on the percentage here, while the rare questions above go by the list
    // of wrong ids.
    if (is<QuizTypeCorrectionWork>(type))
        return {QStringLiteral("Работа над ошибками"), circular,
                AdditionalInfoText{percent == 100 ? AdditionalInfoTextType::mistakesBestResult
                                                  : AdditionalInfoTextType::mistakesRegularResult}};
    if (isMistakeClearingType(type))
        return {result, circular, AdditionalInfoText{AdditionalInfoTextType::generalMistakesResult}};
    if (is<QuizTypeFavorites>(type) || is<QuizTypeFavoritesInPack>(type)) {
        // 69 gives the bad text, 70 to 89 the medium one, and 90 or more the good one.
        const MistakesBlockText text = percent < passPercent ? MistakesBlockText::favoritesBadResult
            : percent < goodPercent                          ? MistakesBlockText::favoritesMediumResult
                                                             : MistakesBlockText::favoritesGoodResult;
        // Green only above 90 %, while the good text already starts at 90 %.
        return {QStringLiteral("Ваш результат"), circular,
                AdditionalInfoMistakesBlock{mistakesOf(finished), percent > goodPercent, text}};
    }
    if (is<QuizTypeTraining>(type)) {
        // 100 is tested first, so the medium text covers 70 to 99.
        const MistakesBlockText text = percent == 100 ? MistakesBlockText::trainingBestResult
            : percent < passPercent                   ? MistakesBlockText::trainingBadResult
                                                      : MistakesBlockText::trainingMediumResult;
        return {result, circular, mistakesBlock(finished, text)};
    }
    if (const auto *shortExam = std::get_if<QuizTypeShortExam>(&type)) {
        const bool passed = percent >= passPercent;
        const MistakesBlockText text = !passed ? MistakesBlockText::shortExamBadResult
            : blockCompleted                   ? MistakesBlockText::shortExamGoodResultAlreadyCompleted
                                               : MistakesBlockText::shortExamGoodResult;
        QuizResultsBottomButton button = QuizResultsBottomButtonShowDetails{};
        // Marking is offered only for a pass that is still to be recorded: 70 % on an open block
        // gives the button with its pack id, while 69 %, or a block already completed, keeps show
        // details.
        if (passed && !blockCompleted)
            button = QuizResultsBottomButtonMarkAsCompleted{shortExam->packId};
        return {passed ? QStringLiteral("Зачёт сдан!") : QStringLiteral("Зачёт не сдан!"), circular,
                mistakesBlock(finished, text), button};
    }
    if (isExamType(type)) {
        const auto *countdown = std::get_if<QuizTimerHasTimer>(&finished.quizTimer);
        // The block shows time spent, counted back from one hour: with 1200 seconds left it is
        // 3600 - 1200 = 2400 seconds. A quiz without a countdown counts as having none left, which
        // gives the full hour.
        const std::chrono::seconds left{countdown ? countdown->seconds : 0};
        return {percent >= passPercent ? QStringLiteral("Экзамен сдан!") : QStringLiteral("Экзамен не сдан!"), circular,
                AdditionalInfoBlocks{mistakesOf(finished), finished.wrongQuestionIds.isEmpty(), 3600s - left}};
    }
    throw NoResultsPageError();
}

QuestionNumberStyle styleOf(const ExamQuestion &question)
{
    // Tested before correctness, so an unanswered question gets the empty style and not the
    // incorrect one.
    if (!question.isAnswered())
        return QuestionNumberStyle::empty;
    return question.isCorrect() ? QuestionNumberStyle::correctAnswered : QuestionNumberStyle::incorrectAnswered;
}

} // namespace

CircularChartState circularChartOf(const QuizStateFinished &finished)
{
    const int percent = finished.percent;
    const ChartColor color = percent < passPercent ? ChartColor::red
        : percent < goodPercent                    ? ChartColor::yellow
                                                   : ChartColor::green;
    return {percent, finished.correctCount, finished.questionsCount, color};
}

QuizResultsStateData buildQuizResults(const QuizStateFinished &finished, bool blockCompleted)
{
    Parts parts = partsFor(finished, blockCompleted);
    QList<QuestionNumbersCellState> cells;
    cells.reserve(finished.examQuestions.size());
    // Cell numbers start at 1. Both flags are false, so the cells are neither current nor enabled,
    // whereas the detailed results enable theirs.
    for (qsizetype i = 0; i < finished.examQuestions.size(); ++i)
        cells.append({static_cast<int>(i + 1), false, false, styleOf(finished.examQuestions.at(i))});
    return {std::move(parts.title), std::move(parts.chart), std::move(parts.additionalInfo), std::move(cells),
            std::move(parts.bottomButton)};
}

} // namespace tavrimo
