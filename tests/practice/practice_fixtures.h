/*
 * Builds small practice questions with predictable ids and texts, so that a test names only what
 * it cares about. The builders share answers(), which numbers from 1, and return shared pointers
 * to const questions. Ids given as correct are passed on unchecked, which lets a test name an
 * answer that does not exist.
 */
#pragma once

#include "practice/model/practice_quiz_question.h"

#include <memory>

namespace practice_testing {

using namespace tavrimo;

// A question or an answer as long as real ones get.
inline const QString kLongText = QStringLiteral(
    "Пациент шестидесяти семи лет с внезапной давящей болью за грудиной, иррадиирующей в левую руку и нижнюю "
    "челюсть, длящейся более двадцати минут и не купирующейся приёмом нитроглицерина: выберите первоочередные "
    "действия фельдшера скорой медицинской помощи");

// Answers with ids 1 … count, texts "Ответ 1" …
inline QList<PracticeQuizAnswer> answers(int count)
{
    QList<PracticeQuizAnswer> list;
    for (int id = 1; id <= count; ++id)
        list.append({id, QStringLiteral("Ответ %1").arg(id)});
    return list;
}

// Three answers, so a `correct` from 1 to 3 names a real one.
inline std::shared_ptr<const SingleChoicePracticeQuizQuestion> singleChoice(int id, int correct = 1)
{
    return std::make_shared<SingleChoicePracticeQuizQuestion>(id, QStringLiteral("Один ответ"), answers(3), correct);
}

inline std::shared_ptr<const MultiChoicePracticeQuizQuestion> multiChoice(int id, QList<int> correct = {1, 2})
{
    return std::make_shared<MultiChoicePracticeQuizQuestion>(id, QStringLiteral("Несколько ответов"), answers(4),
                                                             std::move(correct));
}

inline std::shared_ptr<const OrderingPracticeQuizQuestion> ordering(int id, QList<int> correct = {1, 2, 3, 4})
{
    return std::make_shared<OrderingPracticeQuizQuestion>(id, QStringLiteral("Порядок"), answers(4),
                                                          std::move(correct));
}

// Left item n belongs to right item n. The right side has three items whatever `leftCount` is: the
// default 2 leaves right item 3 spare, and above 3 the extra pairs name no right item.
inline std::shared_ptr<const MatchPairsPracticeQuizQuestion> matchPairs(int id, int leftCount = 2)
{
    QList<PracticeMatchPair> correct;
    for (int left = 1; left <= leftCount; ++left)
        correct.append({left, left});
    return std::make_shared<MatchPairsPracticeQuizQuestion>(id, QStringLiteral("Пары"), answers(leftCount), answers(3),
                                                            std::move(correct));
}

} // namespace practice_testing
