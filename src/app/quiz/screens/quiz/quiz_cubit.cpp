/*
 * Builds the header of the quiz page and keeps its favourite mark current. The constructor
 * launches run(), which waits for the course id, then reads the favourites and the quiz with its
 * pack name together. It emits one complete state and only then subscribes to later changes of
 * favourites and progress. Until that first state is out uiType is unset, which the other methods
 * take as no quiz known yet. Each wait in run() is followed by a check of the load token, since
 * the holder may have been closed meanwhile.
 */
#include "quiz_cubit.h"

#include "common/async/await_all.h"
#include "common/async/run_detached.h"
#include "common/reactive/first_value.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/user_progress/change_question_favorite_use_case.h"
#include "quiz/domain/close_quiz_use_case.h"
#include "quiz/domain/get_quiz_progress_interactor.h"

namespace tavrimo {

namespace {

// The title points at a string literal, which lives for the whole program, so a Look can be copied
// freely.
struct Look {
    const char16_t *title;
    QuizUIType uiType;
};

// Picks title and layout at compile time for each alternative of the variant. The last branch
// takes all types not named above it, so a newly added quiz type compiles without a change here
// and appears as an ordinary exam.
Look lookOf(const QuizType &type)
{
    return std::visit(
        [](const auto &quiz) -> Look {
            using T = std::decay_t<decltype(quiz)>;
            if constexpr (std::is_same_v<T, QuizTypeSprint>)
                return {u"Спринт", QuizUIType::infinityQuiz};
            else if constexpr (std::is_same_v<T, QuizTypeNonStop>)
                return {u"Нон-стоп", QuizUIType::nonStopQuiz};
            else if constexpr (std::is_same_v<T, QuizTypeMistakes> || std::is_same_v<T, QuizTypeMistakesInPack>)
                return {u"Ошибки", QuizUIType::regular};
            else if constexpr (std::is_same_v<T, QuizTypeRare>)
                return {u"Редкие", QuizUIType::regular};
            else if constexpr (std::is_same_v<T, QuizTypeMarathon>)
                return {u"Марафон", QuizUIType::infinityQuiz};
            else if constexpr (std::is_same_v<T, QuizTypeCorrectionWork>)
                return {u"Работа над ошибками", QuizUIType::regular};
            else if constexpr (std::is_same_v<T, QuizTypeFavoritesAndMistakesInPack>)
                return {u"Избранное и ошибки", QuizUIType::regular};
            else if constexpr (std::is_same_v<T, QuizTypeFavoritesInPack> || std::is_same_v<T, QuizTypeFavorites>)
                return {u"Избранное", QuizUIType::regular};
            else if constexpr (std::is_same_v<T, QuizTypeTraining>)
                return {u"Тренировка", QuizUIType::regular};
            else if constexpr (std::is_same_v<T, QuizTypeStreakExam>)
                return {u"Ударный режим", QuizUIType::regular};
            else if constexpr (std::is_same_v<T, QuizTypeShortExam>)
                return {u"Зачет", QuizUIType::regular};
            else if constexpr (std::is_same_v<T, QuizTypeVelmoraExam>)
                return {u"Экзамен", QuizUIType::realExam};
            else
                return {u"Экзамен", QuizUIType::exam};
        },
        type);
}

} // namespace

// QML sees these names through the uiType property, so renaming one also affects the bindings that
// compare it.
QString toString(QuizUIType type)
{
    switch (type) {
    case QuizUIType::realExam:
        return QStringLiteral("realExam");
    case QuizUIType::exam:
        return QStringLiteral("exam");
    case QuizUIType::regular:
        return QStringLiteral("regular");
    case QuizUIType::infinityQuiz:
        return QStringLiteral("infinityQuiz");
    case QuizUIType::nonStopQuiz:
        return QStringLiteral("nonStopQuiz");
    }
    return {};
}

QuizViewState firstQuizViewState(const QuizType &type, const QuestionId &currentQuestionId)
{
    const Look look = lookOf(type);
    return QuizViewState{QString::fromUtf16(look.title), std::nullopt, false, currentQuestionId, look.uiType};
}

QuizCubit::QuizCubit(Services services, QObject *parent)
    : StateHolder(QuizViewState{}, parent),
      m_services(std::move(services))
{
    // Started in the body, when m_services is already set: the coroutine runs at once up to its
    // first suspension and reads that member.
    runDetached(run(), QStringLiteral("Following the quiz header"));
}

QString QuizCubit::uiType() const
{
    return state().uiType ? toString(*state().uiType) : QString();
}

namespace {

// The services are taken by value, so the coroutine frame holds its own copy across the wait. The
// result goes into the caller's variable, which must outlive this task.
QCoro::Task<> readFavorites(QuizCubit::Services services, CourseId courseId, QSet<QuestionId> &favorites)
{
    auto favoritesValue = firstValue(services.favorites.favorites(courseId));
    favorites = co_await std::move(favoritesValue);
}

// The running quiz and the name of its pack, if it has one and the load is still wanted.
QCoro::Task<> readQuiz(QuizCubit::Services services, LoadToken load, std::optional<QuizStateInProgress> &quiz,
                       std::optional<QString> &subtitle)
{
    auto quizValue = firstValue(services.progress->call(false));
    quiz = co_await std::move(quizValue);
    const std::optional<QuestionsPackId> packId = packIdOf(quiz->quizType);
    // Quiz types without a pack end here with no subtitle. A load that is no longer wanted also
    // ends here and skips the pack request.
    if (!packId || !load.isCurrent())
        co_return;
    auto loading = services.questions.loadQuestionPackInfo(*packId);
    // A null pack leaves the subtitle unset, and the subtitle property then reads as an empty
    // string.
    const QuestionsPackPtr pack = co_await std::move(loading);
    if (pack)
        subtitle = pack->name();
}

} // namespace

// Runs once per holder, from the constructor. After each wait the token is asked before anything
// of the holder is touched.
QCoro::Task<> QuizCubit::run()
{
    const LoadToken load = startLoad();
    // Copied: the holder may be closed while this waits, and only the token may be asked then.
    const Services services = m_services;
    auto courseIdValue = firstValue(services.courseUserData.defaultCourseId());
    const std::optional<CourseId> courseId = co_await std::move(courseIdValue);
    // Without a default course nothing is emitted, so the header keeps its empty initial state.
    if (!courseId || !load.isCurrent())
        co_return;
    // These three live in this coroutine's frame and are written by the two reads through
    // references, so both reads must be awaited before the frame ends.
    QSet<QuestionId> favorites;
    std::optional<QuizStateInProgress> running;
    std::optional<QString> subtitle;
    // Side by side: the header is on screen a database round trip sooner.
    std::vector<QCoro::Task<>> reads;
    reads.push_back(readFavorites(services, *courseId, favorites));
    reads.push_back(readQuiz(services, load, running, subtitle));
    auto reading = awaitAll(std::move(reads));
    co_await std::move(reading);
    if (!load.isCurrent())
        co_return;
    // readQuiz fills running before its early return, so a quiz without a pack has a value here
    // too.
    const QuizStateInProgress &quiz = *running;
    QuizViewState first = firstQuizViewState(quiz.quizType, quiz.currentQuestionId);
    first.subtitle = subtitle;
    first.isFavorite = favorites.contains(quiz.currentQuestionId);
    // Must come before the subscription: its callback copies the current state and changes two
    // fields, so title, subtitle and layout survive only because they are already there.
    emitState(first);
    m_subscription = combineLatest(
                         [](const QSet<QuestionId> &favorites, const QuizStateInProgress &quiz) {
                             // The mark is worked out again when either source changes: moving to
                             // another question looks up the new id, and a change of favourites
                             // looks up the same id in the new set.
                             return std::make_pair(favorites.contains(quiz.currentQuestionId), quiz.currentQuestionId);
                         },
                         services.favorites.favorites(*courseId), services.progress->call(true))
                         .subscribe([this](const std::pair<bool, QuestionId> &current) {
                             QuizViewState next = state();
                             next.isFavorite = current.first;
                             next.currentQuestionId = current.second;
                             emitState(std::move(next));
                         });
}

void QuizCubit::toggleFavorite()
{
    // Before the quiz is known there is no question to mark.
    if (!state().uiType)
        return;
    // Asks for the opposite of the mark now shown. The state is not changed here; the new mark
    // arrives through the subscription on the favourites.
    runDetached(m_services.changeFavorite->run(state().currentQuestionId, !state().isFavorite),
                QStringLiteral("Changing a favourite question"));
}

void QuizCubit::onClosePage()
{
    runDetached(m_services.closeQuiz->call(), QStringLiteral("Closing the quiz"));
}

void QuizCubit::close()
{
    // Stops the favourites and progress callback before the base closes, so it does not emit into
    // a closed holder.
    m_subscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_quiz_cubit.cpp"
