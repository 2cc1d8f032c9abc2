/*
 * Converts a case question into a shuffled exam question and turns answered questions into a
 * count, a medal, a result to store and a band. Nothing is kept between calls; the medal and the
 * band take the plain count that successCount gives.
 */
#include "multicases/exam/multi_case_exam_rules.h"

#include "common/random_source.h"

#include <algorithm>

namespace tavrimo {

// Ids are given before the shuffle, so a selection names an answer and not its position. Two
// correct and three incorrect answers get ids 1-2 and 3-5, and the question is multi-select
// because 2 > 1.
MultiCaseExamQuestion examQuestionOf(const MultiCaseQuestion &question, RandomSource &random)
{
    QList<MultiCaseExamAnswer> answers;
    int id = 0;
    for (const MultiCaseCorrectAnswer &correct : question.correctAnswers)
        answers.append({++id, correct.answer, true});
    for (const QString &incorrect : question.incorrectAnswers)
        answers.append({++id, incorrect, false});
    const QList<MultiCaseExamAnswer> shuffled = random.shuffled(answers);
    return {question.id,
            question.question,
            {shuffled.begin(), shuffled.end()},
            question.correctAnswers.size() > 1,
            question.result};
}

int successCount(const std::vector<MultiCaseExamAnsweredQuestion> &answered)
{
    return int(std::count_if(answered.begin(), answered.end(),
                             [](const MultiCaseExamAnsweredQuestion &question) { return question.isSuccess(); }));
}

// Tested from the highest threshold down: 12 gives gold, 11 silver, 9 bronze and 7 none. An exam
// of fewer than eight questions cannot earn a medal.
MultiCaseMedal medalForSuccessCount(int successful)
{
    if (successful >= 12)
        return MultiCaseMedal::gold;
    if (successful >= 10)
        return MultiCaseMedal::silver;
    if (successful >= 8)
        return MultiCaseMedal::bronze;
    return MultiCaseMedal::none;
}

std::optional<MultiCaseExamResult> bestResultToStore(const std::optional<MultiCaseExamResult> &stored,
                                                     const std::vector<MultiCaseExamAnsweredQuestion> &answered)
{
    const int successful = successCount(answered);
    // With 8 of 10 stored, a new 8 of 8 stores nothing while 9 of 12 returns {9, 12}. With nothing
    // stored, even a count of 0 is returned.
    if (stored && stored->correctCount >= successful)
        return std::nullopt;
    return MultiCaseExamResult{successful, int(answered.size())};
}

// The limits 10 and 8 match those for silver and bronze but are written separately, so changing
// the medals does not move the bands.
MultiCaseResultBand resultBandOf(int successful)
{
    if (successful >= 10)
        return MultiCaseResultBand::high;
    if (successful >= 8)
        return MultiCaseResultBand::middle;
    return MultiCaseResultBand::low;
}

} // namespace tavrimo
