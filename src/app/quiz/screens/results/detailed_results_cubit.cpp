/*
 * Shows a finished quiz question by question and lets the user change favourites and start
 * correction work. load() reads the course, then the finished quiz, then subscribes to the
 * course's favourites, and each favourites update makes show() rebuild the whole state. That state
 * feeds the QML lists and, through stateChanged, the cells model. Toggling a favourite does not
 * edit the state itself, which changes only when the subscription delivers a new set.
 */
#include "quiz/screens/results/detailed_results_cubit.h"

#include "common/async/run_detached.h"
#include "common/reactive/first_value.h"
#include "components/rich_text/upper_cased_content.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/user_progress/change_question_favorite_use_case.h"
#include "quiz/domain/get_quiz_end_interactor.h"
#include "quiz/domain/start_quiz_use_case.h"
#include "quiz/screens/results/quiz_results_router.h"
#include "tooltips/domain/show_tooltip_interactor.h"

#include <QVariantMap>

namespace tavrimo {

namespace {

// Gives the text of the first answer that satisfies `which`, or an empty string when none does.
QString answerText(const Question &question, const std::function<bool(const Answer &)> &which)
{
    for (const Answer &answer : question.answers()) {
        if (which(answer))
            return answer.text();
    }
    return {};
}

// The entries of `all`, or only its mistakes, each with its place in `all`.
QVariantList questionsForViews(const QList<DetailedResultQuestionState> &all, bool onlyMistakes)
{
    QVariantList out;
    for (qsizetype position = 0; position < all.size(); ++position) {
        const DetailedResultQuestionState &entry = all.at(position);
        const ExamQuestion &exam = entry.question;
        // Skipped entries still use up their position. If only the third of three questions is
        // wrong, the mistakes list holds one entry with position 2, which toggleFavorite(int) can
        // look up in the full list.
        if (onlyMistakes && exam.isCorrect())
            continue;
        const Question &question = exam.question;
        // Without a chosen id the chosenAnswer text is empty; the separate `answered` flag tells
        // QML why.
        const std::optional<int> chosen = exam.answerId;
        out.append(QVariantMap{
            {QStringLiteral("position"), position},
            {QStringLiteral("number"), question.number()},
            {QStringLiteral("text"), upperCasedContent(question.text())},
            {QStringLiteral("rightAnswer"), answerText(question, [](const Answer &a) { return a.isCorrect(); })},
            {QStringLiteral("answeredCorrectly"), exam.isCorrect()},
            {QStringLiteral("answered"), exam.isAnswered()},
            {QStringLiteral("chosenAnswer"),
             chosen ? answerText(question, [id = *chosen](const Answer &a) { return a.id() == id; }) : QString()},
            {QStringLiteral("isFavorite"), entry.isFavorite}});
    }
    return out;
}

} // namespace

DetailedResultsCubit::DetailedResultsCubit(Services services, QObject *parent)
    : StateHolder(DetailedResultsState{}, parent),
      m_services(std::move(services)),
      m_cells(new QuestionNumbersModel(this))
{
    notifyListSeparately(&DetailedResultsCubit::all, &DetailedResultsCubit::allChanged);
    notifyListSeparately(&DetailedResultsCubit::mistakes, &DetailedResultsCubit::mistakesChanged);
    // Connected before load() starts, so the model misses no state that the load leads to.
    connect(this, &DetailedResultsCubit::stateChanged, this, [this] { m_cells->update(state().cells); });
    runDetached(load(), QStringLiteral("Reading the detailed results"));
}

QCoro::Task<> DetailedResultsCubit::load()
{
    // Checked after each wait, so a load that is no longer current neither subscribes nor touches
    // the holder's fields.
    const LoadToken token = startLoad();
    std::shared_ptr<GetQuizEndInteractor> quizEnd = m_services.quizEnd;
    auto readCourse = firstValue(m_services.courses.defaultCourseId());
    const std::optional<CourseId> course = co_await std::move(readCourse);
    if (!course || !token.isCurrent())
        co_return;
    auto readFinished = firstValue(quizEnd->call());
    const QuizStateFinished finished = co_await std::move(readFinished);
    if (!token.isCurrent())
        co_return;
    // The quiz is captured by value because the callback lives as long as the subscription, well
    // after this coroutine's frame is gone. Subscribing comes last since show() needs both the
    // quiz and the favourites.
    m_favorites = m_services.favorites.favorites(*course).subscribe(
        [this, finished](const QSet<QuestionId> &favorites) { show(finished, favorites); });
}

void DetailedResultsCubit::show(const QuizStateFinished &finished, const QSet<QuestionId> &favorites)
{
    DetailedResultsState next;
    for (qsizetype i = 0; i < finished.examQuestions.size(); ++i) {
        const ExamQuestion &question = finished.examQuestions.at(i);
        const DetailedResultQuestionState entry{question, favorites.contains(question.question.id())};
        next.all.append(entry);
        const bool right = question.isCorrect();
        if (!right)
            next.mistakes.append(entry);
        // Numbers start at 1, so index 0 becomes cell 1. Only the right and wrong styles are used
        // here; an unanswered question gets no style of its own, unlike on the summary page.
        next.cells.append({static_cast<int>(i + 1), false, true,
                           right ? QuestionNumberStyle::correctAnswered : QuestionNumberStyle::incorrectAnswered});
    }
    // Correction work needs at least one mistake and is not offered after a marathon, however many
    // there were.
    next.offersCorrectionWork = !is<QuizTypeMarathon>(finished.quizType) && !next.mistakes.isEmpty();
    emitState(std::move(next));
    // show() runs again on each favourites update; the flag, set before the task starts, limits
    // the hint to one request per holder.
    if (state().offersCorrectionWork && !m_tooltipShown) {
        m_tooltipShown = true;
        runDetached(m_services.tooltips->run(TavrimoTooltip::correctionWorkButton),
                    QStringLiteral("Showing the correction-work hint"));
    }
}

QVariantList DetailedResultsCubit::all() const
{
    return questionsForViews(state().all, false);
}

QVariantList DetailedResultsCubit::mistakes() const
{
    return questionsForViews(state().all, true);
}

void DetailedResultsCubit::toggleFavorite(int position)
{
    // The position comes from QML, and QList::at() requires a valid index, so anything outside the
    // list is ignored.
    if (position < 0 || position >= state().all.size())
        return;
    runDetached(toggleFavorite(state().all.at(position)), QStringLiteral("Changing a favourite"));
}

// Takes the entry by value: the task goes on after the caller returns, and a newer state may
// replace the list the entry came from.
QCoro::Task<> DetailedResultsCubit::toggleFavorite(DetailedResultQuestionState question)
{
    std::shared_ptr<ChangeQuestionFavoriteUseCase> change = m_services.changeFavorite;
    auto readCourse = firstValue(m_services.courses.defaultCourseId());
    const std::optional<CourseId> course = co_await std::move(readCourse);
    if (!course)
        co_return;
    // Writes the opposite of the mark held when the task began, even if a newer mark arrived
    // during the wait.
    auto changing = change->run(question.question.question.id(), !question.isFavorite);
    co_await std::move(changing);
}

void DetailedResultsCubit::onStartCorrectionWork()
{
    if (m_correctionWorkStarted)
        return;
    m_correctionWorkStarted = true;
    runDetached(startCorrectionWork(), QStringLiteral("Starting the correction work"));
}

QCoro::Task<> DetailedResultsCubit::startCorrectionWork()
{
    std::shared_ptr<StartQuizUseCase> startQuiz = m_services.startQuiz;
    // Read again because the state keeps the questions but neither the quiz type nor the list of
    // wrong ids.
    auto readFinished = firstValue(m_services.quizEnd->call());
    const QuizStateFinished finished = co_await std::move(readFinished);
    // The streak origin is passed down the chain: correction work after a streak exam gets true,
    // and so does correction work that follows such a correction.
    const auto *correction = std::get_if<QuizTypeCorrectionWork>(&finished.quizType);
    const bool afterStreakExam =
        is<QuizTypeStreakExam>(finished.quizType) || (correction && correction->isAfterStreakExam());
    auto starting = startQuiz->call(QuizTypeCorrectionWork(finished.wrongQuestionIds, afterStreakExam));
    co_await std::move(starting);
}

void DetailedResultsCubit::onClosePage()
{
    m_services.router->back();
}

void DetailedResultsCubit::close()
{
    // Cancelled before the base class closes, so that no favourites update calls show() on a
    // closed holder.
    m_favorites.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_detailed_results_cubit.cpp"
