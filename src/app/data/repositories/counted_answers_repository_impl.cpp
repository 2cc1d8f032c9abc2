/*
 * Lets a quiz's answers be counted once even if they are handed in repeatedly. Inside one
 * transaction it reads what was already counted for the quiz, passes the rest to the caller's
 * write, and then remembers them.
 */
#include "data/repositories/counted_answers_repository_impl.h"

#include "data/db/schema/velmora_database.h"

namespace tavrimo {

QCoro::Task<> CountedAnswersRepositoryImpl::countOnce(QString quizId, QList<Answer> answers, QString runningQuizId,
                                                      Write write)
{
    auto counting = m_database.transaction([quizId, answers, runningQuizId, write](DatabaseExecutor &transaction) {
        return countInside(transaction, quizId, answers, runningQuizId, write);
    });
    co_await std::move(counting);
}

QCoro::Task<> CountedAnswersRepositoryImpl::ensureSound()
{
    auto checking = m_database.ensureSound();
    co_await std::move(checking);
}

QCoro::Task<> CountedAnswersRepositoryImpl::countInside(DatabaseExecutor &transaction, QString quizId,
                                                        QList<Answer> answers, QString runningQuizId, Write write)
{
    auto reading = transaction.doInBackground([quizId](SqlExecutor &e) {
        CountedByQuestion counted;
        e.select(QStringLiteral("SELECT question_id, answer_id FROM counted_quiz_answers_table WHERE quiz_id = ?1"),
                 {quizId}, [&counted](const SqliteStatement &row) {
                     // A NULL answer is kept as nullopt, so a question without an answer is
                     // remembered as well.
                     counted.insert(int(row.integer(0)),
                                    row.isNull(1) ? std::nullopt : std::optional<int>(int(row.integer(1))));
                 });
        return counted;
    });
    CountedByQuestion counted = co_await std::move(reading);
    // These are positions in answers, not question ids; with three answers, the last has position
    // 2.
    const QList<qsizetype> uncounted = takeUncounted(answers, counted);

    auto writing = write(uncounted);
    // The write must finish first: if it throws, the answers are not remembered as counted.
    co_await std::move(writing);

    auto remembering = transaction.doInBackground([quizId, answers, uncounted, runningQuizId](SqlExecutor &e) {
        // Only the records of this quiz and the running one are kept, so the table does not grow
        // with every quiz.
        e.execute(QStringLiteral("DELETE FROM counted_quiz_answers_table WHERE quiz_id NOT IN (?1, ?2)"),
                  {quizId, runningQuizId});
        for (const qsizetype i : uncounted) {
            const Answer &answer = answers.at(i);
            // REPLACE lets a record that clashes with a unique key take the old one's place
            // instead of failing.
            e.execute(QStringLiteral("INSERT OR REPLACE INTO counted_quiz_answers_table (quiz_id, question_id, "
                                     "answer_id) VALUES (?1, ?2, ?3)"),
                      {quizId, std::int64_t(answer.question.id),
                       answer.answerId ? SqlValue(std::int64_t(*answer.answerId)) : SqlValue()});
        }
    });
    co_await std::move(remembering);
}

} // namespace tavrimo
