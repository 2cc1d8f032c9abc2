#pragma once

#include "domain/entities/question.h"
#include "domain/entities/questions_pack_id.h"

#include <QCoroTask>
#include <QList>

namespace tavrimo {

class QuestionsRepository;

// Where the search takes its questions from.
class SearchQuestionsLoader {
public:
    virtual ~SearchQuestionsLoader() = default;
    virtual QCoro::Task<QList<Question>> loadQuestions() = 0;
};

// Every question of the course held in the question cache, in the cache's order.
class AllSearchQuestionsLoader final : public SearchQuestionsLoader {
public:
    explicit AllSearchQuestionsLoader(QuestionsRepository &questions) : m_questions(questions) {}
    QCoro::Task<QList<Question>> loadQuestions() override;

private:
    QuestionsRepository &m_questions;
};

// The questions of one block or theme in pack order; none when the loaded course lacks the pack.
class QuestionPackSearchQuestionsLoader final : public SearchQuestionsLoader {
public:
    QuestionPackSearchQuestionsLoader(QuestionsPackId packId, QuestionsRepository &questions)
        : m_packId(std::move(packId)),
          m_questions(questions)
    {
    }
    QCoro::Task<QList<Question>> loadQuestions() override;

private:
    QuestionsPackId m_packId;
    QuestionsRepository &m_questions;
};

} // namespace tavrimo
