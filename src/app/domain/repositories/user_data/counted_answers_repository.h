#pragma once

#include "domain/entities/question_id.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <functional>
#include <optional>

namespace tavrimo {

// Which answers of the running quiz are already in the progress. Remembered in the same transaction
// as the progress they wrote, so an answer written again (a restart came between its write and the
// saved quiz dropping it from the unwritten ones) counts once.
class CountedAnswersRepository {
public:
    // A question and the answer chosen; none for a question counted unanswered.
    struct Answer {
        QuestionId question;
        std::optional<int> answerId;
    };
    // The answer counted last for each question (by id) of a quiz.
    using CountedByQuestion = QHash<int, std::optional<int>>;
    // Writes the progress of the answers at these positions; the repositories it calls join the
    // transaction.
    using Write = std::function<QCoro::Task<>(QList<qsizetype> uncounted)>;

    virtual ~CountedAnswersRepository() = default;

    // Runs `write` with the positions of the `answers` not yet counted for the quiz and remembers
    // them, as one transaction: a failed write leaves them uncounted. An answer replacing another to
    // the same question counts anew. Only a running quiz is ever written again, so what was
    // remembered of quizzes other than this one and `runningQuizId` goes.
    virtual QCoro::Task<> countOnce(QString quizId, QList<Answer> answers, QString runningQuizId, Write write) = 0;
    // Completes once the store the answers are counted into is known sound; fails with its damage
    // otherwise. A damaged store takes no write.
    virtual QCoro::Task<> ensureSound() = 0;

protected:
    // The positions of the answers `counted` does not hold yet, in order; `counted` takes them in.
    static QList<qsizetype> takeUncounted(const QList<Answer> &answers, CountedByQuestion &counted);
};

} // namespace tavrimo
