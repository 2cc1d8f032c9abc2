/*
 * Declares the database-backed record of counted quiz answers, with the transaction's body kept in
 * a static function.
 */
#pragma once

#include "domain/repositories/user_data/counted_answers_repository.h"

namespace tavrimo {

class DatabaseExecutor;
class VelmoraDatabase;

class CountedAnswersRepositoryImpl final : public CountedAnswersRepository {
public:
    explicit CountedAnswersRepositoryImpl(VelmoraDatabase &database) : m_database(database) {}

    QCoro::Task<> countOnce(QString quizId, QList<Answer> answers, QString runningQuizId, Write write) override;
    QCoro::Task<> ensureSound() override;

private:
    // Being static and taking its data by value, the coroutine depends on no captures or object;
    // only the transaction must outlive it.
    static QCoro::Task<> countInside(DatabaseExecutor &transaction, QString quizId, QList<Answer> answers,
                                     QString runningQuizId, Write write);

    VelmoraDatabase &m_database;
};

} // namespace tavrimo
