/*
 * Implements the changing part of a quiz as a value: the current position and a list of progress
 * entries keyed by question id. The initial state gets one entry per question from the initializer
 * of its class, and later edits copy the state and replace a part. The counts walk the content's
 * questions and look their progress up by id, so entries for other ids have no effect on them.
 */
#include "practice/model/practice_quiz_state.h"

#include "practice/question_types/practice_question_type_rules.h"

#include <stdexcept>
#include <typeinfo>

namespace tavrimo {

PracticeQuizSessionState PracticeQuizSessionState::initial(const Initializers &initializers,
                                                           const QList<PracticeQuizQuestionPtr> &questions)
{
    PracticeProgressEntries progress;
    progress.reserve(questions.size());
    for (const PracticeQuizQuestionPtr &question : questions) {
        // typeid on the dereferenced pointer gives the object's actual class, so the map must be
        // keyed by the concrete question classes and not by a base.
        const auto initializer = initializers.find(std::type_index(typeid(*question)));
        if (initializer == initializers.end()) {
            throw std::logic_error(std::string("No PracticeQuestionProgressInitializer for ") + typeid(*question).name()
                                   + " (questionId=" + std::to_string(question->id) + ").");
        }
        progress.append({question->id, initializer->second->create(*question)});
    }
    return PracticeQuizSessionState(0, std::move(progress));
}

PracticeQuizQuestionPtr PracticeQuizSessionState::currentQuestion(const PracticeQuizContent &content) const
{
    if (m_currentIndex < 0 || m_currentIndex >= content.questions.size())
        return nullptr;
    return content.questions.at(m_currentIndex);
}

bool PracticeQuizSessionState::isLastQuestion(const PracticeQuizContent &content) const
{
    // An empty quiz counts as being at its last question. With 3 questions only index 2 qualifies;
    // an index past the end does not.
    return content.questions.isEmpty() || m_currentIndex + 1 == content.questions.size();
}

PracticeQuestionProgressPtr PracticeQuizSessionState::progressFor(int questionId) const
{
    for (const auto &[id, progress] : m_progress) {
        if (id == questionId)
            return progress;
    }
    // Null means that no entry has this id, which callers must check before use.
    return nullptr;
}

bool PracticeQuizSessionState::isSubmitted(int questionId) const
{
    const PracticeQuestionProgressPtr progress = progressFor(questionId);
    return progress && progress->isSubmitted;
}

PracticeQuizSessionState PracticeQuizSessionState::withProgress(PracticeQuestionProgressPtr progress,
                                                                int questionId) const
{
    // The copy shares the progress objects with the old state, which is sound because they are
    // held as pointers to const.
    PracticeQuizSessionState next = *this;
    for (auto &entry : next.m_progress) {
        if (entry.first == questionId) {
            entry.second = std::move(progress);
            // Returning here matters: progress has been moved from and must not reach the append
            // below.
            return next;
        }
    }
    next.m_progress.append({questionId, std::move(progress)});
    return next;
}

PracticeQuizSessionState PracticeQuizSessionState::withCurrentIndex(int index) const
{
    PracticeQuizSessionState next = *this;
    // The index is stored unchecked; currentQuestion gives null when it lies outside the
    // questions.
    next.m_currentIndex = index;
    return next;
}

int PracticeQuizSessionState::correctAnswersCount(const PracticeQuizContent &content) const
{
    int count = 0;
    for (const PracticeQuizQuestionPtr &question : content.questions) {
        const PracticeQuestionProgressPtr progress = progressFor(question->id);
        // An entry that is missing or not yet judged counts as not right.
        count += progress && progress->isCorrect.value_or(false) ? 1 : 0;
    }
    return count;
}

int PracticeQuizSessionState::submittedCount(const PracticeQuizContent &content) const
{
    return int(std::count_if(content.questions.cbegin(), content.questions.cend(),
                             [this](const PracticeQuizQuestionPtr &question) { return isSubmitted(question->id); }));
}

QList<PracticeQuizAnsweredQuestion>
PracticeQuizSessionState::answeredQuestions(const PracticeQuizContent &content) const
{
    QList<PracticeQuizAnsweredQuestion> answered;
    // Walks by position because the result reports places in the quiz: with only the first and
    // third of three questions submitted, the indexes are 0 and 2.
    for (qsizetype index = 0; index < content.questions.size(); ++index) {
        const PracticeQuestionProgressPtr progress = progressFor(content.questions.at(index)->id);
        if (progress && progress->isSubmitted)
            answered.append({int(index), progress->isCorrect.value_or(false)});
    }
    return answered;
}

} // namespace tavrimo
