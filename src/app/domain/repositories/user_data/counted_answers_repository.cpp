/*
 * Picks the answers whose choice differs from the one last counted for their question, updating
 * the caller's map along the way.
 */
#include "domain/repositories/user_data/counted_answers_repository.h"

namespace tavrimo {

QList<qsizetype> CountedAnswersRepository::takeUncounted(const QList<Answer> &answers, CountedByQuestion &counted)
{
    QList<qsizetype> uncounted;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const Answer &answer = answers.at(i);
        const auto last = counted.constFind(answer.question.id);
        if (last != counted.cend() && *last == answer.answerId)
            continue;
        uncounted.append(i);
        // Recorded inside the loop, so choices 1, 1, 2 for one question yield positions 0 and 2.
        counted.insert(answer.question.id, answer.answerId);
    }
    return uncounted;
}

} // namespace tavrimo
