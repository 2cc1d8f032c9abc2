/*
 * Produces the Russian texts shown in the quiz summary. The StatisticMetric factories pair a fixed
 * title with a formatted duration, and the two textOf overloads turn an enum value into a
 * sentence. The results depend on the arguments alone, so nothing has to be called in a set order.
 */
#include "quiz/screens/results/quiz_results_state.h"

#include "common/time_texts.h"

namespace tavrimo {

StatisticMetric StatisticMetric::averageTimeOfAnswer(std::optional<std::chrono::milliseconds> duration)
{
    // duration_cast cuts the fraction off instead of rounding: 12 900 ms becomes "12 сек" and 999
    // ms becomes "0 сек". A missing duration gives a dash, which keeps "no average" apart from an
    // average of zero.
    const QString value = duration
        ? QString::number(std::chrono::duration_cast<std::chrono::seconds>(*duration).count()) + QStringLiteral(" сек")
        : QStringLiteral("—");
    return {QStringLiteral("Среднее время ответа на вопрос"), value};
}

StatisticMetric StatisticMetric::timeOfSprint(std::chrono::milliseconds duration)
{
    return {QStringLiteral("Время спринта"), time_texts::toStringTime(duration)};
}

StatisticMetric StatisticMetric::timeOfNonStop(std::chrono::milliseconds duration)
{
    // Goes through a different formatter from the sprint and the marathon, so a change to
    // toStringTime() does not reach this row.
    return {QStringLiteral("Время выполнения"), time_texts::toStringTimeWithHours(duration)};
}

StatisticMetric StatisticMetric::timeOfMarathon(std::chrono::milliseconds duration)
{
    return {QStringLiteral("Время марафона"), time_texts::toStringTime(duration)};
}

QString textOf(AdditionalInfoTextType type)
{
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // here when a type is added.
    switch (type) {
    case AdditionalInfoTextType::generalMistakesResult:
        return QStringLiteral("Верно отвеченные вопросы будут удалены из раздела с ошибками");
    case AdditionalInfoTextType::mistakesBestResult:
        return QStringLiteral("Отлично! Вы прекрасно справились с работой над ошибками.");
    // Both regular results share one sentence; to word them differently, split the labels.
    case AdditionalInfoTextType::mistakesRegularResult:
    case AdditionalInfoTextType::rareRegularResult:
        return QStringLiteral("Советуем добавлять сложные вопросы в избранное, чтобы уделить им больше внимания.");
    case AdditionalInfoTextType::rareBestResult:
        return QStringLiteral("Отлично! Хоть эти вопросы вы давно не решали, но всё же прекрасно справились!");
    }
    // Reached only by a value that matches no case; the caller then gets an empty string.
    return {};
}

QString textOf(MistakesBlockText text)
{
    switch (text) {
    case MistakesBlockText::trainingBadResult:
        return QStringLiteral("Потренируйтесь ещё!");
    case MistakesBlockText::trainingMediumResult:
        return QStringLiteral("Неплохо! Выполните работу над ошибками и попробуйте сдать зачёт.");
    case MistakesBlockText::trainingBestResult:
        return QStringLiteral("Великолепно! Вы готовы сдать зачёт по этому блоку.");
    case MistakesBlockText::shortExamBadResult:
        // The 70% is part of the literal and is not computed, so a changed pass mark needs this
        // text edited too.
        return QStringLiteral("Нельзя отметить блок, как пройденный. Необходимо сдать зачет на 70% и более.");
    case MistakesBlockText::shortExamGoodResult:
        return QStringLiteral("Блок может быть отмечен как пройденный");
    case MistakesBlockText::shortExamGoodResultAlreadyCompleted:
        return QStringLiteral("Блок уже отмечен как пройденный");
    case MistakesBlockText::favoritesBadResult:
        return QStringLiteral("Вопросы в вашем избранном действительно сложные, уделите им больше времени.");
    case MistakesBlockText::favoritesMediumResult:
        return QStringLiteral("Неплохо! Выполните работу над ошибками, чтобы лучше запомнить.");
    case MistakesBlockText::favoritesGoodResult:
        return QStringLiteral(
            "Отлично! Вы прекрасно справились, возможно некоторые вопросы уже можно удалить из избранного.");
    }
    return {};
}

} // namespace tavrimo
