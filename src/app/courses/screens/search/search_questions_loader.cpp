/*
 * Reads the questions to be searched from the repository, either all of them or those of one pack.
 */
#include "courses/screens/search/search_questions_loader.h"

#include "domain/repositories/questions_repository.h"

namespace tavrimo {

QCoro::Task<QList<Question>> AllSearchQuestionsLoader::loadQuestions()
{
    auto loading = m_questions.loadQuestions();
    QList<Question> questions = co_await std::move(loading);
    co_return questions;
}

QCoro::Task<QList<Question>> QuestionPackSearchQuestionsLoader::loadQuestions()
{
    auto loading = m_questions.loadQuestionPackInfo(m_packId);
    const QuestionsPackPtr pack = co_await std::move(loading);
    // A null pack gives an empty list, so the search has no questions rather than an error.
    QList<Question> questions = pack ? pack->questions() : QList<Question>();
    co_return questions;
}

} // namespace tavrimo
