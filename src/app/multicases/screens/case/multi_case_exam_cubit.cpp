/*
 * Drives the screen of one running exam: it starts the exam, listens to its state and turns each
 * state into question cards and a page state. Taps change the local selection alone; a given
 * answer goes to the ask interactor, and new cards come in through the exam state listened to. The
 * answered questions come first and the current one last, and page positions count along that
 * list.
 */
#include "multicases/screens/case/multi_case_exam_cubit.h"

#include "common/async/run_detached.h"
#include "multicases/screens/case/multi_case_view_models.h"
#include "multicases/screens/case/multi_cases_navigation.h"

#include <QPointer>

namespace tavrimo {

MultiCaseExamCubit::MultiCaseExamCubit(MultiCaseInfo multiCase, Interactors interactors,
                                       MultiCasesFavoritesRepositoryImpl &favorites, MultiCasesNavigation &navigation,
                                       QObject *parent)
    : StateHolder(MultiCaseExamPageState{}, parent),
      m_case(std::move(multiCase)),
      m_sections(descriptionSectionsForView(m_case.description)),
      m_interactors(std::move(interactors)),
      m_favorite(m_case.id, favorites),
      m_cards(
          {"number", "question", "answers", "isMultiSelect", "isAnswered", "hasResult", "resultHeading", "resultBody"}),
      m_navigation(navigation)
{
    // The header gives these two properties their own signals instead of stateChanged, and nothing
    // else in this class emits them.
    notifyListSeparately(&MultiCaseExamCubit::selection, &MultiCaseExamCubit::selectionChanged);
    // The page moves when another card is shown, so the card is announced alone, not with every tap.
    notifyListSeparately(&MultiCaseExamCubit::shownIndex, &MultiCaseExamCubit::shownIndexChanged);
    // The start comes before the listening: the exam repository replays its latest state to a new
    // listener, and that could still be an earlier exam's.
    m_interactors.start.run(m_case);
    m_interactors.current.run().listen(this, [this](const MultiCaseExamCurrentState &exam) { onExam(exam); });
    m_favorite.isFavorite().listen(this, [this](const bool &isFavorite) {
        MultiCaseExamPageState next = state();
        next.isFavorite = isFavorite;
        emitState(std::move(next));
    });
}

void MultiCaseExamCubit::onExam(const MultiCaseExamCurrentState &exam)
{
    MultiCaseExamPageState next = state();
    const auto currentId = [](const MultiCaseExamCurrentState &of) {
        return of.currentQuestion ? std::optional(of.currentQuestion->id) : std::nullopt;
    };
    // Answer ids belong to one question, so a new current question drops them; a repeated state of
    // the same question keeps the user's ticks.
    if (currentId(exam) != currentId(next.exam))
        next.selection.clear();
    next.exam = exam;
    // The cards first, so the shown index never points past them.
    QList<QVariantMap> cards;
    for (const MultiCaseQuestionViewModel &card : questionViewModelsOf(exam))
        cards.append(questionCardForView(card));
    m_cards.update(cards);
    emitState(std::move(next));
}

int MultiCaseExamCubit::cardCount() const
{
    // With 3 answered and one open question there are 4 cards; once the last is answered only the
    // answered ones count.
    return int(state().exam.answered.size()) + (state().exam.currentQuestion ? 1 : 0);
}

int MultiCaseExamCubit::shownIndex() const
{
    // The lower bound of 0 keeps the clamp range valid when there are no cards. With 4 cards an
    // absent index gives 3, and so does a stored 7.
    const int last = std::max(0, cardCount() - 1);
    return std::clamp(state().shownIndex.value_or(last), 0, last);
}

QVariantList MultiCaseExamCubit::selection() const
{
    QList<int> ids(state().selection.begin(), state().selection.end());
    // A QSet iterates in no fixed order; sorting makes equal selections give equal lists.
    std::sort(ids.begin(), ids.end());
    QVariantList list;
    for (const int id : ids)
        list.append(id);
    return list;
}

void MultiCaseExamCubit::toggleAnswer(int answerId)
{
    // This refers into the live state, so it is read only before emitState.
    const std::optional<MultiCaseExamQuestion> &current = state().exam.currentQuestion;
    if (!current)
        return;
    MultiCaseExamPageState next = state();
    if (next.selection.contains(answerId)) {
        next.selection.remove(answerId);
    } else {
        // With 2 chosen, a tap on 5 leaves just 5 for a single choice, and 2 and 5 for a multiple
        // one. A second tap on 5 takes it out in both cases.
        if (!current->isMultiSelect)
            next.selection.clear();
        next.selection.insert(answerId);
    }
    emitState(std::move(next));
}

void MultiCaseExamCubit::answer(int questionNumber)
{
    runDetached(answerQuestion(questionNumber), QStringLiteral("case exam answer"));
}

QCoro::Task<> MultiCaseExamCubit::answerQuestion(int questionNumber)
{
    const std::optional<MultiCaseExamQuestion> &current = state().exam.currentQuestion;
    // The number must match the current question, so a tap on an older card does nothing, and
    // neither does an empty selection.
    if (!current || current->id != questionNumber || state().selection.isEmpty())
        co_return;
    MultiCaseExamPageState next = state();
    // The card just answered stays on screen.
    next.shownIndex = int(next.exam.answered.size());
    const QSet<int> chosen = next.selection;
    // Cleared before the wait, so a second tap meanwhile finds nothing chosen and returns; the
    // answer itself travels in the copy.
    next.selection.clear();
    emitState(std::move(next));
    auto asking = m_interactors.ask.run(questionNumber, chosen);
    co_await std::move(asking);
}

void MultiCaseExamCubit::next()
{
    const int following = shownIndex() + 1;
    if (following < cardCount()) {
        show(following);
        return;
    }
    // On the last card this opens the results only when no question is open. With 2 answered and a
    // third open, next on the third card does nothing.
    if (!state().exam.currentQuestion && !state().exam.answered.empty())
        m_navigation.openResults(m_case.id);
}

void MultiCaseExamCubit::back()
{
    if (shownIndex() > 0)
        show(shownIndex() - 1);
}

void MultiCaseExamCubit::show(int index)
{
    if (index < 0 || index >= cardCount())
        return;
    MultiCaseExamPageState next = state();
    // From here on the index is fixed, so a card added later no longer moves the page to the end.
    next.shownIndex = index;
    emitState(std::move(next));
}

void MultiCaseExamCubit::toggleFavorite()
{
    m_favorite.toggle(isFavorite());
}

void MultiCaseExamCubit::openImage(const QUrl &source, const QString &heroTag)
{
    m_navigation.openImage(source, heroTag);
}

void MultiCaseExamCubit::leave()
{
    runDetached(confirmAndLeave(), QStringLiteral("leaving a case exam"));
}

QCoro::Task<> MultiCaseExamCubit::confirmAndLeave()
{
    // A second back action while the question is open asks nothing more.
    if (m_leaving)
        co_return;
    m_leaving = true;
    // The holder may be destroyed while the user decides, so it is checked through this pointer
    // before its members are touched, and the navigation is kept in a local reference.
    QPointer<MultiCaseExamCubit> self(this);
    MultiCasesNavigation &navigation = m_navigation;
    auto asking = navigation.confirmLeavingExam();
    const bool confirmed = co_await std::move(asking);
    if (!self || self->isClosed())
        co_return;
    // Reset before going back, so a declined question can be asked again and the holder is not
    // touched after the navigation call.
    self->m_leaving = false;
    if (confirmed)
        navigation.back();
}

} // namespace tavrimo

#include "moc_multi_case_exam_cubit.cpp"
