/*
 * Turns a quiz type into a running quiz. call() publishes the starting state, lets the chooseFor
 * overload for the type gather questions and ask for whatever choices it needs, opens the page,
 * and saves an in-progress state with shuffled answers. runFinalSteps then adds the countdown,
 * time measuring or hint that startExtraOf assigns to the type. It has to come last, because the
 * repository starts a countdown only for a quiz that is already running. A selection that is
 * missing or empty ends the start before the page opens.
 */
#include "quiz/domain/start_quiz_use_case.h"

#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "common/overloaded.h"
#include "common/random_source.h"
#include "common/reactive/first_value.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"
#include "quiz/domain/get_rare_questions_interactor.h"
#include "quiz/domain/quiz_router.h"
#include "quiz/domain/quiz_state_repository.h"
#include "quiz/domain/start_timer_interactor.h"
#include "tooltips/domain/show_tooltip_interactor.h"

#include <QUuid>

namespace tavrimo {

using namespace std::chrono_literals;

namespace {

// Also the minimum for the exam over passed packs: with fewer distinct questions that exam is
// refused rather than shortened.
constexpr int kExamQuestionCount = 80;
constexpr int kRareQuestionCount = 50;
constexpr int kStreakQuestionCount = 30;

// Keeps the input order, which lets pack quizzes that are not shuffled follow the order of their
// pack.
template <typename Test>
QList<Question> filtered(const QList<Question> &questions, Test test)
{
    QList<Question> result;
    for (const Question &question : questions) {
        if (test(question))
            result.append(question);
    }
    return result;
}

// The shared pointer is taken by value, so the coroutine frame keeps the interactor alive when
// nobody awaits the task, as with the training hint.
QCoro::Task<> showHintDetached(std::shared_ptr<ShowTooltipInteractor> tooltips, TavrimoTooltip tooltip)
{
    auto showing = tooltips->run(tooltip);
    co_await std::move(showing);
}

// What a quiz starts with besides its questions: timers, measuring, a hint.
enum class StartExtra {
    none,
    // The only countdown whose length comes from the user's choice, carried in
    // Selection::sprintTime; the others take theirs from fixedCountdownOf.
    sprintCountdown,
    durationMeasuring,
    rareHint,
    // Marathon also measures elapsed time, which the mock exam does not; apart from the hint
    // shown, that is the difference between the two cases.
    marathonHintAndCountdown,
    trainingHint,
    mockExamHintAndCountdown,
    examCountdown,
};

// Every type names its own: a new type does not build until it says.
StartExtra startExtraOf(const QuizType &type)
{
    return std::visit(Overloaded{
                          [](QuizTypeSprint) { return StartExtra::sprintCountdown; },
                          [](QuizTypeNonStop) { return StartExtra::durationMeasuring; },
                          [](QuizTypeRare) { return StartExtra::rareHint; },
                          [](QuizTypeMarathon) { return StartExtra::marathonHintAndCountdown; },
                          [](QuizTypeTraining) { return StartExtra::trainingHint; },
                          [](QuizTypeVelmoraExam) { return StartExtra::mockExamHintAndCountdown; },
                          [](QuizTypeExam) { return StartExtra::examCountdown; },
                          [](QuizTypeExamForPassedQuestionPacks) { return StartExtra::examCountdown; },
                          [](QuizTypeShortExam) { return StartExtra::none; },
                          [](QuizTypeFavorites) { return StartExtra::none; },
                          [](QuizTypeFavoritesInPack) { return StartExtra::none; },
                          [](QuizTypeMistakesInPack) { return StartExtra::none; },
                          [](QuizTypeFavoritesAndMistakesInPack) { return StartExtra::none; },
                          [](const QuizTypeCorrectionWork &) { return StartExtra::none; },
                          [](QuizTypeMistakes) { return StartExtra::none; },
                          [](QuizTypeStreakExam) { return StartExtra::none; },
                      },
                      type);
}

// Decides whether an empty selection is explained by the empty-mistakes dialog. The combined
// favorites-and-mistakes type is not included, so it ends without a dialog.
bool isMistakesType(const QuizType &type)
{
    return is<QuizTypeMistakes>(type) || is<QuizTypeMistakesInPack>(type);
}

} // namespace

StartQuizUseCase::StartQuizUseCase(QuizEngineServices services, std::shared_ptr<StartTimerInteractor> startTimer,
                                   std::shared_ptr<ShowTooltipInteractor> tooltips, std::shared_ptr<QuizRouter> router)
    : m_services(services),
      m_startTimer(std::move(startTimer)),
      m_tooltips(std::move(tooltips)),
      m_router(std::move(router))
{
}

QCoro::Task<> StartQuizUseCase::call(QuizType type)
{
    // Held in the coroutine frame so the use case outlives every suspension below, even if its
    // owner lets go while a dialog is open.
    const auto self = shared_from_this();
    // Saving a state that is not in progress stops both timers and removes the saved quiz, so an
    // earlier quiz is already gone before the first question is put to the user, even if they then
    // cancel.
    m_services.quizState.saveState(QuizStateStarting{});
    auto readingCourse = firstValue(m_services.courseUserData.defaultCourseId());
    const std::optional<CourseId> courseId = co_await std::move(readingCourse);
    if (!courseId)
        co_return;

    auto choosing = choose(type, *courseId);
    std::optional<Selection> selection = co_await std::move(choosing);
    // No selection means the overload ended the start itself: the user cancelled, or nothing
    // fitted and any dialog for that has been shown. An empty selection is a different result,
    // handled next.
    if (!selection)
        co_return;
    if (selection->questions.isEmpty()) {
        // Nothing to ask: the quiz page never opens for an empty quiz.
        qCDebug(lcQuiz) << "no questions for the quiz, not started";
        // QuizTypeMistakes gets here only when mistakes are recorded but the draw came out empty;
        // having none recorded is dealt with in its chooseFor. QuizTypeMistakesInPack relies on
        // this branch for its dialog.
        if (isMistakesType(type)) {
            auto showing = m_router->showEmptyMistakesDialog();
            co_await std::move(showing);
        }
        co_return;
    }

    // The page opens while the state is still starting; the in-progress state is published only
    // after this completes.
    auto opening = m_router->openQuiz();
    co_await std::move(opening);

    RandomSource &random = m_services.random;
    QList<ExamQuestion> examQuestions;
    examQuestions.reserve(selection->questions.size());
    // Shuffling is off where the questions were already drawn at random or should stay in pack
    // order. The answers inside a question are shuffled below in either case.
    const QList<Question> ordered = selection->shuffle ? random.shuffled(selection->questions) : selection->questions;
    for (const Question &question : ordered)
        examQuestions.append(ExamQuestion{question.withAnswers(random.shuffled(question.answers())), std::nullopt});
    // constFirst() needs a non-empty list, which the check above guarantees. The quiz begins on
    // the first question in the shuffled order, with no timer, zero elapsed time, no unwritten
    // answers and a fresh id.
    QuizStateInProgress started{*courseId,
                                type,
                                examQuestions,
                                examQuestions.constFirst().question.id(),
                                QuizTimerNoTimer{},
                                QuizDuration{0},
                                {},
                                QUuid::createUuid().toString(QUuid::WithoutBraces)};
    m_services.quizState.saveState(started);

    // Type, state and selection are passed by value, so the coroutine works on its own copies
    // while it waits for a hint.
    auto finishing = runFinalSteps(type, started, *selection);
    co_await std::move(finishing);
}

QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::choose(const QuizType &type,
                                                                                 CourseId courseId)
{
    // The variant picks the overload at compile time, so a quiz type without a matching chooseFor
    // does not build. The overloads take their arguments by value: a reference to this lambda's
    // parameters would not be sure to outlive the returned task.
    return std::visit([this, &courseId](const auto &kind) { return chooseFor(kind, courseId); }, type);
}

// Asks for the time first, so a cancelled choice loads no questions. The chosen time travels in
// the selection, and runFinalSteps depends on it being set for this type.
QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeSprint, CourseId)
{
    std::optional<Selection> none;
    auto asking = m_router->choiceSprintTime();
    const std::optional<std::chrono::milliseconds> time = co_await std::move(asking);
    if (!time)
        co_return none;
    auto reading = allQuestions();
    QList<Question> chosen = co_await std::move(reading);
    Selection selection{chosen, true, time};
    co_return selection;
}

QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeNonStop, CourseId)
{
    return allShuffled();
}

QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeMarathon, CourseId)
{
    return allShuffled();
}

QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeMistakes, CourseId courseId)
{
    std::optional<Selection> none;
    auto readingMistakes = mistakesOf(courseId);
    const QSet<QuestionId> mistakes = co_await std::move(readingMistakes);
    // Checked before asking for a count, so the user is not asked how many questions to take from
    // an empty set.
    if (mistakes.isEmpty()) {
        auto showing = m_router->showEmptyMistakesDialog();
        co_await std::move(showing);
        co_return none;
    }
    auto asking = m_router->choiceMistakesCount();
    const std::optional<int> count = co_await std::move(asking);
    if (!count)
        co_return none;
    auto reading = allQuestions();
    const QList<Question> all = co_await std::move(reading);
    // Mistakes are stored as ids, so ids with no loaded question drop out here and the list can be
    // shorter than the set, or even empty.
    const QList<Question> inMistakes = filtered(all, [&](const Question &q) { return mistakes.contains(q.id()); });
    Selection selection{m_services.random.pickRandom(inMistakes, *count), false, std::nullopt};
    co_return selection;
}

// Shares rareQuestions with the streak exam; they differ in the count, 50 here against 30 there,
// and in the hint that only this type gets.
QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeRare, CourseId courseId)
{
    return rareQuestions(courseId, kRareQuestionCount);
}

QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeStreakExam,
                                                                                    CourseId courseId)
{
    return rareQuestions(courseId, kStreakQuestionCount);
}

// The ids come with the type itself instead of from stored mistakes, so the quiz repeats exactly
// the failed questions that are still among the loaded ones, in shuffled order.
QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeCorrectionWork type,
                                                                                    CourseId)
{
    const QSet<QuestionId> failed = type.failedQuestions();
    auto reading = allQuestions();
    const QList<Question> all = co_await std::move(reading);
    Selection selection{filtered(all, [&](const Question &q) { return failed.contains(q.id()); }), true, std::nullopt};
    co_return selection;
}

// A question that is both a favorite and a mistake appears once, because the filter walks the pack
// and tests a question against both sets in one go.
QCoro::Task<std::optional<StartQuizUseCase::Selection>>
StartQuizUseCase::chooseFor(QuizTypeFavoritesAndMistakesInPack type, CourseId courseId)
{
    std::optional<Selection> none;
    auto readingMistakes = mistakesOf(courseId);
    const QSet<QuestionId> mistakes = co_await std::move(readingMistakes);
    auto readingFavorites = favoritesOf(courseId);
    const QSet<QuestionId> favorites = co_await std::move(readingFavorites);
    // The test refers to sets living in this coroutine's frame. That holds because the frame stays
    // suspended, not destroyed, until packQuestions has finished.
    auto reading = packQuestions(
        type.packId, [&](const Question &q) { return favorites.contains(q.id()) || mistakes.contains(q.id()); });
    const QList<Question> questions = co_await std::move(reading);
    if (questions.isEmpty())
        co_return none;
    Selection selection{questions, false, std::nullopt};
    co_return selection;
}

// Has no check for an empty result on purpose of its caller: call() tells an empty selection of
// this type apart from a missing one and shows the dialog.
QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeMistakesInPack type,
                                                                                    CourseId courseId)
{
    auto readingMistakes = mistakesOf(courseId);
    const QSet<QuestionId> mistakes = co_await std::move(readingMistakes);
    auto reading = packQuestions(type.packId, [&](const Question &q) { return mistakes.contains(q.id()); });
    QList<Question> chosen = co_await std::move(reading);
    Selection selection{chosen, false, std::nullopt};
    co_return selection; // an empty one shows the empty-mistakes dialog
}

// Without a favorite in the pack the start ends with no dialog. Otherwise the matching questions
// keep their pack order.
QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeFavoritesInPack type,
                                                                                    CourseId courseId)
{
    std::optional<Selection> none;
    auto readingFavorites = favoritesOf(courseId);
    const QSet<QuestionId> favorites = co_await std::move(readingFavorites);
    auto reading = packQuestions(type.packId, [&](const Question &q) { return favorites.contains(q.id()); });
    const QList<Question> questions = co_await std::move(reading);
    if (questions.isEmpty())
        co_return none;
    Selection selection{questions, false, std::nullopt};
    co_return selection;
}

// Takes the whole pack in its own order; a pack that could not be loaded gives an empty selection,
// which call() does not start.
QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeTraining type, CourseId)
{
    auto reading = packQuestions(type.packId, [](const Question &) { return true; });
    QList<Question> chosen = co_await std::move(reading);
    Selection selection{chosen, false, std::nullopt};
    co_return selection;
}

// The count is asked for with the pack id before the pack is loaded, and cancelling ends the
// start.
QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeShortExam type, CourseId)
{
    std::optional<Selection> none;
    auto asking = m_router->choiceShortExamCount(type.packId);
    const std::optional<int> count = co_await std::move(asking);
    if (!count)
        co_return none;
    auto reading = packQuestions(type.packId, [](const Question &) { return true; });
    const QList<Question> questions = co_await std::move(reading);
    Selection selection{m_services.random.pickRandom(questions, *count), false, std::nullopt};
    co_return selection;
}

QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeExam, CourseId)
{
    return examQuestions();
}

// Same selection as the regular exam; the two part in runFinalSteps, where this one shows a hint
// before its countdown.
QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeVelmoraExam, CourseId)
{
    return examQuestions();
}

// Only sets the shuffle flag; the questions are put in random order later, in call().
QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::allShuffled()
{
    auto reading = allQuestions();
    QList<Question> chosen = co_await std::move(reading);
    Selection selection{chosen, true, std::nullopt};
    co_return selection;
}

QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::rareQuestions(CourseId courseId, int count)
{
    // The interactor is a local of this coroutine, so it must be awaited here: returning its task
    // directly would destroy it before the task was done.
    GetRareQuestionsInteractor rare(m_services.frequencies, m_services.questions, m_services.random);
    auto reading = rare.call(courseId, count);
    QList<Question> chosen = co_await std::move(reading);
    Selection selection{chosen, true, std::nullopt};
    co_return selection;
}

QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::examQuestions()
{
    auto reading = allQuestions();
    const QList<Question> all = co_await std::move(reading);
    Selection selection{m_services.random.pickRandom(all, kExamQuestionCount), false, std::nullopt};
    co_return selection;
}

// Builds the quiz from favorites not yet learned and, unless the type forbids it, fills a
// shortfall with learned ones. All draws are random, so the selection needs no further shuffle.
QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeFavorites type,
                                                                                    CourseId courseId)
{
    RandomSource &random = m_services.random;
    std::optional<Selection> none;
    std::optional<int> count = type.count;
    // A count fixed in the type skips the dialog; only an open count is asked for.
    if (!count) {
        auto asking = m_router->choiceFavoritesCount();
        count = co_await std::move(asking);
        if (!count)
            co_return none;
    }
    auto readingFavorites = favoritesOf(courseId);
    const QSet<QuestionId> favorites = co_await std::move(readingFavorites);
    auto readingLearned = firstValue(m_services.favorites.learnedFavorites(courseId));
    const QSet<QuestionId> learned = co_await std::move(readingLearned);
    auto reading = allQuestions();
    const QList<Question> all = co_await std::move(reading);

    const QList<Question> notLearned =
        filtered(all, [&](const Question &q) { return favorites.contains(q.id()) && !learned.contains(q.id()); });
    QList<Question> chosen;
    // Learned questions are left out here even when there are too few others to reach the count.
    if (type.onlyNotLearned) {
        chosen = random.pickRandom(notLearned, *count);
    } else if (notLearned.size() >= *count) {
        chosen = random.pickRandom(notLearned, *count);
    } else {
        // Unlearned questions are shuffled separately and placed first, so the cut below removes
        // learned ones. With a count of 10, 7 unlearned and 5 learned, the list holds 12, keep is
        // 10, and the last 2 learned ones go. With only 1 learned, keep is 8 and nothing is
        // removed.
        chosen = random.shuffled(notLearned);
        chosen.append(random.shuffled(filtered(all, [&](const Question &q) { return learned.contains(q.id()); })));
        const qsizetype keep = std::min<qsizetype>(chosen.size(), std::max(*count, 0));
        chosen.remove(keep, chosen.size() - keep);
    }
    Selection selection{chosen, false, std::nullopt};
    co_return selection;
}

// Draws an exam from the packs the user has completed. It can stop at three points: no completed
// pack, no choice made, or too few distinct questions.
QCoro::Task<std::optional<StartQuizUseCase::Selection>> StartQuizUseCase::chooseFor(QuizTypeExamForPassedQuestionPacks,
                                                                                    CourseId courseId)
{
    std::optional<Selection> none;
    auto readingCompleted = firstValue(m_services.packsProgress.completedRanges(courseId));
    const QSet<QuestionsPackId> completed = co_await std::move(readingCompleted);
    if (completed.isEmpty()) {
        auto showing = m_router->showEmptyCompletedPacksDialog();
        co_await std::move(showing);
        co_return none;
    }
    auto asking = m_router->selectExamForPassedQuestionPacksParams();
    const std::optional<ExamForPassedQuestionPacksParams> params = co_await std::move(asking);
    // Confirming with neither ranges nor sections chosen counts as cancelling, since no pack could
    // match.
    if (!params || (!params->byRanges && !params->bySections))
        co_return none;

    QList<QuestionsPackId> chosenPacks;
    for (const QuestionsPackId &packId : completed) {
        if (packId.isSection ? params->bySections : params->byRanges)
            chosenPacks.append(packId);
    }
    // A set has no order of its own; this keeps the selection repeatable.
    std::sort(chosenPacks.begin(), chosenPacks.end(), [](const QuestionsPackId &a, const QuestionsPackId &b) {
        // False sorts before true, so ranges precede sections and ids decide within a group: range
        // 7 comes before section 1.
        return std::tie(a.isSection, a.id) < std::tie(b.isSection, b.id);
    });
    auto loading = m_services.questions.loadQuestionPackInformations(chosenPacks);
    const QList<QuestionsPackPtr> packs = co_await std::move(loading);
    QList<Question> questions;
    // The same question may sit in more than one chosen pack. Keeping the first occurrence stops
    // it from being asked twice and makes the size check count distinct questions: packs of 50 and
    // 40 sharing 15 give 75, which is too few.
    QSet<QuestionId> seen;
    for (const QuestionsPackPtr &pack : packs) {
        for (const Question &question : pack->questions()) {
            if (!seen.contains(question.id())) {
                seen.insert(question.id());
                questions.append(question);
            }
        }
    }
    // Exactly 80 questions are enough; the draw then takes all of them.
    if (questions.size() < kExamQuestionCount) {
        auto showing = m_router->showInsufficientQuestionsDialog();
        co_await std::move(showing);
        co_return none;
    }
    Selection selection{m_services.random.pickRandom(questions, kExamQuestionCount), false, std::nullopt};
    co_return selection;
}

// A pack that is not found yields an empty list instead of an error, so callers treat it like a
// pack without matches.
template <typename Test>
QCoro::Task<QList<Question>> StartQuizUseCase::packQuestions(QuestionsPackId packId, Test test)
{
    auto loading = m_services.questions.loadQuestionPackInfo(packId);
    const QuestionsPackPtr pack = co_await std::move(loading);
    QList<Question> questions;
    if (pack)
        questions = filtered(pack->questions(), test);
    co_return questions;
}

// Reads one value of the stream, so the selection rests on the mistakes at that moment and later
// changes do not reach it.
QCoro::Task<QSet<QuestionId>> StartQuizUseCase::mistakesOf(CourseId courseId)
{
    auto reading = firstValue(m_services.mistakes.mistakes(courseId));
    QSet<QuestionId> mistakes = co_await std::move(reading);
    co_return mistakes;
}

QCoro::Task<QSet<QuestionId>> StartQuizUseCase::favoritesOf(CourseId courseId)
{
    auto reading = firstValue(m_services.favorites.favorites(courseId));
    QSet<QuestionId> favorites = co_await std::move(reading);
    co_return favorites;
}

QCoro::Task<QList<Question>> StartQuizUseCase::allQuestions()
{
    auto reading = m_services.questions.loadQuestions();
    QList<Question> questions = co_await std::move(reading);
    co_return questions;
}

// Expects the quiz to be saved as running already. Where a hint is awaited, call() completes only
// after it, and a countdown that follows starts after the hint, so reading it costs no quiz time.
QCoro::Task<> StartQuizUseCase::runFinalSteps(QuizType type, QuizStateInProgress started, Selection selection)
{
    QuizStateRepository &quizState = m_services.quizState;
    // A hint is awaited: the quiz may have been left meanwhile.
    const auto awaitHint = [this](TavrimoTooltip tooltip) { return showHintDetached(m_tooltips, tooltip); };
    const auto stillRunning = [&quizState, &started] {
        const QuizState current = quizState.currentState();
        const auto *running = std::get_if<QuizStateInProgress>(&current);
        return running && running->examQuestions.constData() == started.examQuestions.constData();
    };

    switch (startExtraOf(type)) {
    case StartExtra::none:
        break;
    case StartExtra::sprintCountdown:
        quizState.startExamDurationMeasuring();
        // Safe to dereference because only the sprint type leads here, and its chooseFor returns
        // no selection without a time.
        m_startTimer->call(*selection.sprintTime);
        break;
    case StartExtra::durationMeasuring:
        quizState.startExamDurationMeasuring();
        break;
    // Nothing is started after this hint, so there is no need to check whether the quiz still
    // runs.
    case StartExtra::rareHint: {
        auto hint = awaitHint(TavrimoTooltip::rareQuestions);
        co_await std::move(hint);
        break;
    }
    case StartExtra::marathonHintAndCountdown: {
        auto hint = awaitHint(TavrimoTooltip::marathonQuiz);
        co_await std::move(hint);
        if (!stillRunning())
            co_return;
        quizState.startExamDurationMeasuring();
        // The optional is dereferenced unchecked here and in the exam cases below, so a type
        // mapped to one of these extras must have a fixed countdown.
        m_startTimer->call(*fixedCountdownOf(type));
        break;
    }
    case StartExtra::trainingHint:
        // Not awaited, unlike the other hints: call() completes while this one may still be
        // showing.
        runDetached(showHintDetached(m_tooltips, TavrimoTooltip::trainingQuiz), QStringLiteral("training hint"));
        break;
    case StartExtra::mockExamHintAndCountdown: {
        auto hint = awaitHint(TavrimoTooltip::regularExamQuiz);
        co_await std::move(hint);
        if (!stillRunning())
            co_return;
        m_startTimer->call(*fixedCountdownOf(type));
        break;
    }
    // No hint comes first, so the countdown starts straight after the running state is saved.
    case StartExtra::examCountdown:
        m_startTimer->call(*fixedCountdownOf(type));
        break;
    }
}

} // namespace tavrimo
