/*
 * Picks the questions of a course that its frequency data shows least. It reads one snapshot of
 * the frequencies and then the questions, groups the questions by number of appearances and fills
 * the result from the lowest group upwards.
 */
#include "quiz/domain/get_rare_questions_interactor.h"

#include "common/random_source.h"
#include "common/reactive/first_value.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/frequencies_repository.h"

#include <map>

namespace tavrimo {

GetRareQuestionsInteractor::GetRareQuestionsInteractor(FrequenciesRepository &frequencies,
                                                       QuestionsRepository &questions, RandomSource &random)
    : m_frequencies(frequencies),
      m_questions(questions),
      m_random(random)
{
}

QCoro::Task<QList<Question>> GetRareQuestionsInteractor::call(CourseId courseId, int count)
{
    RandomSource &random = m_random;
    auto readingFrequencies = firstValue(m_frequencies.getQuestionFrequencies(courseId));
    const QHash<QuestionId, int> frequencies = co_await std::move(readingFrequencies);
    auto readingQuestions = m_questions.loadQuestions();
    const QList<Question> questions = co_await std::move(readingQuestions);

    // The map's ascending keys give the order of picking, and -1 puts a question without an entry
    // ahead of one stored with 0.
    std::map<int, QList<Question>> byAppearances; // never asked: -1
    for (const Question &question : questions)
        byAppearances[frequencies.value(question.id(), -1)].append(question);

    QList<Question> rare;
    rare.reserve(std::min<qsizetype>(count, questions.size()));
    for (const auto &[appearances, group] : byAppearances) {
        // With count 5 and groups of 3, 1 and 4 questions, the passes take 3, then 1, then a
        // random 1 of the last 4. A count of 0 stops at once.
        const qsizetype missing = count - rare.size();
        if (missing <= 0)
            break;
        rare.append(random.pickRandom(group, missing));
    }
    co_return rare;
}

} // namespace tavrimo
