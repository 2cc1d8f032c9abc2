/*
 * Maps a running quiz to the view state of its screen: a status summary, one cell per question and
 * the page to show. Each question is paired with its stored progress, looked up by question id and
 * expected kind, and the two are copied into the record for that kind. A question without matching
 * progress, or of an unknown kind, throws and abandons the whole mapping, so callers get a
 * complete view state or none.
 */
#include "practice/screens/quiz/practice_quiz_view_state.h"

#include "practice/model/practice_question_progress.h"

#include <algorithm>
#include <stdexcept>

namespace tavrimo {

namespace {

// Holds a reference to the session, so it is meant to live no longer than the mapping call it is
// passed to.
struct QuestionContext {
    const PracticeQuizSessionState &session;
    int index = 0;
    int count = 0;
};

// Never returns null: the mappers below can dereference the result without a check.
template <typename Progress>
std::shared_ptr<const Progress> progressOf(const QuestionContext &context, const PracticeQuizQuestion &question,
                                           const char *progressName)
{
    auto progress = context.session.progressAs<Progress>(question.id);
    if (!progress)
        throw std::runtime_error(std::string("No ") + progressName + " for questionId=" + std::to_string(question.id));
    return progress;
}

PracticeQuestionViewStateBase pageBase(const QuestionContext &context, const PracticeQuestionProgress &progress)
{
    // Filled by position, so the order must follow the fields of PracticeQuestionViewStateBase.
    // Index 4 of 5 gives 4 + 1 == 5 and marks the last question.
    return {context.index, progress.isSubmitted, context.index + 1 == context.count};
}

// Keeps the order of the question's answers. The two predicates take an answer id, which lets
// single and multiple choice share the loop.
template <typename IsSelected, typename IsCorrect>
QList<PracticeChoiceAnswerState> choiceAnswers(const QList<PracticeQuizAnswer> &answers, bool submitted,
                                               IsSelected isSelected, IsCorrect isCorrect)
{
    QList<PracticeChoiceAnswerState> states;
    for (const PracticeQuizAnswer &answer : answers) {
        states.append({answer.id, answer.text, answerStateOf(submitted, isSelected(answer.id), isCorrect(answer.id))});
    }
    return states;
}

// Tries each question kind in turn by dynamic cast. A new kind needs its own branch before the
// match-pairs cast, or it ends in the throw below.
PracticeQuestionViewState mapQuestion(const QuestionContext &context, const PracticeQuizQuestionPtr &question)
{
    if (auto single = std::dynamic_pointer_cast<const SingleChoicePracticeQuizQuestion>(question)) {
        auto progress = progressOf<SingleChoiceQuestionProgress>(context, *single, "SingleChoiceQuestionProgress");
        // Only the base part is given; the remaining fields start at their defaults and are set
        // below.
        SingleChoiceQuestionState state{pageBase(context, *progress)};
        state.question = single;
        state.selectedAnswerId = progress->selectedAnswerId;
        // With nothing selected the optional is empty and equals no id, so no answer counts as
        // selected.
        state.answers = choiceAnswers(
            single->answers, progress->isSubmitted, [&](int id) { return progress->selectedAnswerId == id; },
            [&](int id) { return single->correctAnswerId == id; });
        return state;
    }
    if (auto multi = std::dynamic_pointer_cast<const MultiChoicePracticeQuizQuestion>(question)) {
        auto progress = progressOf<MultiChoiceQuestionProgress>(context, *multi, "MultiChoiceQuestionProgress");
        MultiChoiceQuestionState state{pageBase(context, *progress)};
        state.question = multi;
        // Must be filled before the answers are mapped, because the selection predicate below
        // reads this set.
        state.selectedAnswerIds = QSet<int>(progress->selectedAnswerIds.cbegin(), progress->selectedAnswerIds.cend());
        state.answers = choiceAnswers(
            multi->answers, progress->isSubmitted, [&](int id) { return state.selectedAnswerIds.contains(id); },
            [&](int id) { return multi->correctAnswerIds.contains(id); });
        return state;
    }
    if (auto ordering = std::dynamic_pointer_cast<const OrderingPracticeQuizQuestion>(question)) {
        auto progress = progressOf<OrderingQuestionProgress>(context, *ordering, "OrderingQuestionProgress");
        OrderingQuestionState state{pageBase(context, *progress)};
        state.question = ordering;
        state.currentSlots = progress->slotAnswerIds;
        state.slotResults = progress->slotResults;
        state.currentResult = progress->isCorrect;
        return state;
    }
    auto pairs = std::dynamic_pointer_cast<const MatchPairsPracticeQuizQuestion>(question);
    if (!pairs)
        throw std::runtime_error("Unknown practice question kind for questionId=" + std::to_string(question->id));
    auto progress = progressOf<MatchPairsQuestionProgress>(context, *pairs, "MatchPairsQuestionProgress");
    MatchPairsQuestionState state{pageBase(context, *progress)};
    state.question = pairs;
    state.selectedRightByLeftId = progress->selectedRightByLeftId;
    // Only completed pairs count: (1, 7), (2, none), (3, 9) give left ids {1, 3} and right ids {7,
    // 9}. With three left items, allPairsMatched is then false.
    for (const auto &[left, right] : progress->selectedRightByLeftId) {
        if (!right)
            continue;
        state.matchedLeftIds.insert(left);
        state.matchedRightIds.insert(*right);
    }
    return state;
}

} // namespace

PracticeQuizStatus mapPracticeQuizStatus(const PracticeQuizInProgressState &quiz)
{
    PracticeQuizStatus status;
    status.answered = quiz.session->answeredQuestions(*quiz.content);
    status.currentQuestion = quiz.session->currentQuestion(*quiz.content);
    // The index is copied only when a current question exists, so the two are set or missing
    // together.
    if (status.currentQuestion)
        status.currentIndex = quiz.session->currentIndex();
    status.questionsCount = static_cast<int>(quiz.content->questions.size());
    return status;
}

QList<PracticeQuestionViewState> mapPracticeQuestionStates(const PracticeQuizInProgressState &quiz)
{
    const QList<PracticeQuizQuestionPtr> &questions = quiz.content->questions;
    QList<PracticeQuestionViewState> cells;
    cells.reserve(questions.size());
    // The context is a temporary that lasts for this one mapQuestion call; the cell keeps no
    // reference to the session.
    for (int i = 0; i < questions.size(); ++i)
        cells.append(mapQuestion({*quiz.session, i, static_cast<int>(questions.size())}, questions[i]));
    return cells;
}

PracticeQuizViewState mapPracticeQuizViewState(const PracticeQuizInProgressState &quiz)
{
    PracticeQuizViewState view;
    view.status = std::make_shared<PracticeQuizStatus>(mapPracticeQuizStatus(quiz));
    view.cells = mapPracticeQuestionStates(quiz);
    // The session's index may lie outside the cells: index 5 with 5 cells is clamped to page 4.
    // The empty check is needed because the upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    if (!view.cells.isEmpty())
        view.currentPage = std::clamp(quiz.session->currentIndex(), 0, static_cast<int>(view.cells.size()) - 1);
    return view;
}

} // namespace tavrimo
