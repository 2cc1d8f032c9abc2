/*
 * Turns a completed quiz into the data of the results page. The mapper computes the figures, finds
 * the station the quiz belongs to, if there is one, and asks the repository whether that station
 * is already done. From these it chooses the text, the bottom button and the chart colour. The
 * button, the colour and the texts of station and all-stations quizzes share one pass percentage,
 * so they agree on what passed means; correction work picks its text by the mistakes left instead.
 */
#include "practice/screens/results/practice_quiz_results_mapper.h"

#include "common/logging/log_categories.h"
#include "common/overloaded.h"
#include "practice/domain/practice_station_progress_repository.h"

#include <algorithm>
#include <cmath>

namespace tavrimo {

namespace {

// For a station quiz at or above the pass percentage, whether or not the station was marked
// before.
const QStringList kStationPassed{
    QStringLiteral("Отличный результат — станция успешно пройдена 🎉"),
    QStringLiteral("Станция засчитана. Хорошая работа 👍"),
    QStringLiteral("Хороший результат. Можно двигаться дальше 🚀"),
    QStringLiteral("С этой станцией вы справились отлично 👍"),
};
// For a failed attempt at a station whose done flag is already set. The flag is not taken back, so
// the texts must not say that the station is not passed.
const QStringList kStationFailedAlreadyMarked{
    QStringLiteral("Станция уже пройдена, но некоторые темы стоит повторить."),
    QStringLiteral("Не страшно — станция уже засчитана, но повторить гайд все же стоит."),
    QStringLiteral("Станция остаётся пройденной. Попробуйте ещё раз позже 💪"),
    QStringLiteral("Хороший повод освежить материал перед экзаменом."),
};
const QStringList kStationFailed{
    QStringLiteral("Пока станция не засчитана. Разберите ошибки и попробуйте ещё раз 💪"),
    QStringLiteral("Пока что ваш результат не позволяет засчитать станцию."),
    QStringLiteral("Сейчас есть вопросы, которые стоит повторить. Пройдитесь еще раз по гайду."),
    QStringLiteral("Станция пока не может быть отмечена, как пройденная. Попробуйте еще раз"),
    QStringLiteral("Станция не засчитана. Разберите сложные вопросы и попробуйте снова."),
};
const QStringList kAllStationsPassed{
    QStringLiteral("Тестирование завершено. Отличная работа 🎉"),
    QStringLiteral("Хороший общий результат. Продолжайте в том же темпе."),
    QStringLiteral("Вы уверенно справились с тестированием 👍"),
    QStringLiteral("Подготовка уже даёт хороший результат."),
};
const QStringList kAllStationsFailed{
    QStringLiteral("Тестирование завершено. Но есть темы, которые стоит повторить."),
    QStringLiteral("Сейчас не всё получилось, посмотрите в каких тестах вы ошиблись и повторите эти темы."),
    QStringLiteral("Разберите ошибки и попробуйте пройти тест ещё раз 💪"),
    QStringLiteral("Неплохая попытка. После повторения результат станет лучше."),
};
// For correction work without a single mistake left.
const QStringList kCorrectionDone{
    QStringLiteral("Все ошибки исправлены 🎉"),
    QStringLiteral("Отличная работа — ошибок больше нет."),
    QStringLiteral("Разбор ошибок завершён ✅"),
    QStringLiteral("Всё исправлено. Хороший результат 👍"),
    QStringLiteral("С ошибками полностью разобрались 🚀"),
};
const QStringList kCorrectionGoesOn{
    QStringLiteral("Работу над ошибками необходимо продолжить 💪"),
    QStringLiteral("Осталось ещё немного ошибок. Постарайтесь их исправить."),
    QStringLiteral("Некоторые вопросы всё же стоит повторить ещё раз."),
    QStringLiteral("Продолжайте практику — прогресс уже есть."),
};

// Below the pass percentage is red, from there up to 89 is yellow, and 90 or more is green: 69
// gives red, 70 and 89 yellow, 90 green.
ChartColor colorFor(int percent)
{
    if (percent < kStationPassPercent)
        return ChartColor::red;
    return percent < 90 ? ChartColor::yellow : ChartColor::green;
}

// Gives ids for a station quiz only. For the other kinds the empty result means that no done flag
// is read and the mark button is not offered. The station id comes first here, while the
// repository calls take the course id first.
std::optional<PracticeStationId> stationToMark(const PracticeQuizContent &content)
{
    if (const auto *station = std::get_if<PracticeQuizTypeStation>(&content.type))
        return PracticeStationId{station->stationId, content.courseId};
    return std::nullopt;
}

} // namespace

// Needs both the content and the session to be set, as it dereferences them unchecked. The
// percentage is rounded before it is compared with the pass mark, so 139 right of 200, which is
// 69.5, becomes 70 and passes. A quiz without questions gives zero for the mistakes and the
// percentage instead of dividing by zero.
PracticeQuizResultStats PracticeQuizResultStats::from(const PracticeQuizCompletedState &quiz)
{
    PracticeQuizResultStats stats;
    stats.total = int(quiz.content->questions.size());
    stats.correct = quiz.session->correctAnswersCount(*quiz.content);
    // Whatever is not counted as correct is a mistake; the clamp keeps the result from going
    // negative if the session reports more right answers than there are questions.
    stats.mistakes = std::clamp(stats.total - stats.correct, 0, stats.total);
    // std::lround rounds halves away from zero.
    stats.percent = stats.total == 0 ? 0 : int(std::lround(stats.correct * 100.0 / stats.total));
    return stats;
}

// Picks the list by quiz type first. stationAlreadyMarked matters only for a failed station quiz,
// and mistakes only for correction work, which in turn ignores percent.
QStringList PracticeQuizResultTextSelector::candidates(bool stationAlreadyMarked, int mistakes, int percent,
                                                       const PracticeQuizType &type)
{
    const bool passed = percent >= kStationPassPercent;
    return std::visit(
        Overloaded{
            [&](const PracticeQuizTypeStation &) {
                return passed ? kStationPassed : stationAlreadyMarked ? kStationFailedAlreadyMarked : kStationFailed;
            },
            [&](const PracticeQuizTypeAllStations &) { return passed ? kAllStationsPassed : kAllStationsFailed; },
            [&](const PracticeQuizTypeCorrectionWork &) {
                // Correction work is finished only when nothing is wrong: 9 right of 10 is 90
                // percent, yet one mistake remains and the kCorrectionGoesOn texts apply.
                return mistakes == 0 ? kCorrectionDone : kCorrectionGoesOn;
            }},
        type);
}

QString PracticeQuizResultTextSelector::textFor(bool stationAlreadyMarked, int mistakes, int percent,
                                                const PracticeQuizType &type) const
{
    // One text is asked for; value(0) gives an empty string instead of an out-of-range access if
    // the pick comes back empty.
    return m_random.pickRandom(candidates(stationAlreadyMarked, mistakes, percent, type), 1).value(0);
}

// The quiz is taken by value so that the coroutine owns it across the wait for the done flag.
QCoro::Task<PracticeQuizResultsStateData> PracticeQuizResultsMapper::map(PracticeQuizCompletedState quiz) const
{
    // Copies: the holder that owns this mapper may go away while the flag is read.
    PracticeStationProgressRepository &stations = m_stations;
    const PracticeQuizResultTextSelector texts = m_texts;
    const PracticeQuizResultStats stats = PracticeQuizResultStats::from(quiz);
    const std::optional<PracticeStationId> station = stationToMark(*quiz.content);
    bool alreadyMarked = false;
    // Only station quizzes touch the repository; the other kinds are mapped without waiting.
    if (station) {
        try {
            auto reading = stations.isStationDone(station->courseId, station->id);
            alreadyMarked = co_await std::move(reading);
        } catch (const std::exception &error) {
            // alreadyMarked stays false after a failed read, so a passed station still offers the
            // mark button.
            qCWarning(lcPractice) << "Reading whether the station is done:" << error.what();
        }
    }

    PracticeQuizResultsStateData data;
    data.stationId = station;
    data.title = std::holds_alternative<PracticeQuizTypeCorrectionWork>(quiz.content->type)
        ? QStringLiteral("Работа над ошибками")
        : QStringLiteral("Результат");
    data.mistakesInfo = {stats.mistakes, stats.mistakes == 0,
                         texts.textFor(alreadyMarked, stats.mistakes, stats.percent, quiz.content->type)};
    // Marking is offered only for a passed station that is not marked yet. With 70 percent and no
    // flag the button is markAsCompleted; with 69 percent, or with the flag set, it is
    // showDetails.
    data.bottomButton = station && stats.percent >= kStationPassPercent && !alreadyMarked
        ? PracticeQuizResultsBottomButton::markAsCompleted
        : PracticeQuizResultsBottomButton::showDetails;
    // The second figure, shown as completedCount, is the number of right answers, not of answered
    // questions.
    data.chart = {stats.percent, stats.correct, stats.total, colorFor(stats.percent)};
    co_return data;
}

} // namespace tavrimo
