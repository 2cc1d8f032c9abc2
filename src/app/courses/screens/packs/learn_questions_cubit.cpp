/*
 * Shows the questions of one pack with two optional filters, favourites and mistakes. load() reads
 * the pack once and then subscribes to the marks, the best result and both filter switches; each
 * new combination reaches onData(), which computes a whole new page state. Taps do not edit that
 * state: a filter tap feeds its switch and a star tap starts a write, and the page follows when
 * the watched streams report the change.
 */
#include "courses/screens/packs/learn_questions_cubit.h"

#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "courses/screens/packs/favorite_toggle.h"
#include "courses/screens/packs/question_screens_navigation.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"

#include <QElapsedTimer>

namespace tavrimo {

namespace {

// Both filters together are tested first, as either single test would also match that case.
LearnQuestionsButtonsState buttonsFor(bool onlyFavorites, bool onlyMistakes)
{
    if (onlyFavorites && onlyMistakes)
        return LearnQuestionsButtonsState::startFavoriteAndMistakesQuiz;
    if (onlyFavorites)
        return LearnQuestionsButtonsState::startFavoriteQuiz;
    if (onlyMistakes)
        return LearnQuestionsButtonsState::startMistakesQuiz;
    return LearnQuestionsButtonsState::startShortExamOrTrainingQuiz;
}

// The hint for the page, then the one for the filter it shows.
QCoro::Task<> showHints(QuestionScreensNavigation &navigation, bool onlyFavorites, bool onlyMistakes)
{
    // The hints are awaited in turn, so the second is not requested before the first has finished.
    // With both filters on, only the favourites hint follows.
    auto first = navigation.showHint(LearnQuestionsHint::learnQuestions);
    co_await std::move(first);
    if (onlyFavorites) {
        auto favorites = navigation.showHint(LearnQuestionsHint::learnQuestionsFavorites);
        co_await std::move(favorites);
    } else if (onlyMistakes) {
        auto mistakes = navigation.showHint(LearnQuestionsHint::learnQuestionsMistakes);
        co_await std::move(mistakes);
    }
}

} // namespace

// Works from its arguments alone. The counts cover the whole pack, while the cells hold just the
// questions the filters let through.
LearnQuestionsReady learnQuestionsState(const QuestionsPack &pack, const QSet<QuestionId> &favorites,
                                        const QSet<QuestionId> &mistakes, int bestResult, bool onlyFavorites,
                                        bool onlyMistakes)
{
    LearnQuestionsReady ready;
    ready.packName = pack.name();
    ready.questionsCount = int(pack.questions().size());
    ready.bestShortExamResult = bestResult;
    auto cells = std::make_shared<std::vector<QuestionWidgetState>>();
    for (const Question &question : pack.questions()) {
        const bool favorite = favorites.contains(question.id());
        const bool mistake = mistakes.contains(question.id());
        ready.favoritesQuestions += favorite ? 1 : 0;
        ready.mistakesQuestions += mistake ? 1 : 0;
        // Two filters widen the list instead of narrowing it: with 3 favourites and 2 mistakes,
        // one question being both, turning both on shows 4 questions.
        const bool shown =
            (!onlyFavorites && !onlyMistakes) || (onlyFavorites && favorite) || (onlyMistakes && mistake);
        if (shown)
            cells->push_back({question, favorite, mistake, std::nullopt, std::nullopt});
    }
    // With no favourites the optional stays empty, which means there is no switch at all, as
    // opposed to a switch that is off. The mistakes switch follows the same rule, and onData()
    // relies on it to notice a filter that has run out of questions.
    if (ready.favoritesQuestions > 0)
        ready.showOnlyFavorites = onlyFavorites;
    if (ready.mistakesQuestions > 0)
        ready.showOnlyMistakes = onlyMistakes;
    ready.bottomBarButtonsState = buttonsFor(onlyFavorites, onlyMistakes);
    ready.cells = std::move(cells);
    return ready;
}

LearnQuestionsCubit::LearnQuestionsCubit(LearnQuestionsInput input, Services services, QObject *parent)
    : StateHolder(LearnQuestionsLoading{}, parent),
      m_input(std::move(input)),
      m_services(std::move(services))
{
}

QCoro::Task<> LearnQuestionsCubit::load()
{
    // The token is taken before the wait and checked right after it, before members are used
    // again, so a load that is no longer current changes nothing.
    const LoadToken token = startLoad();
    QElapsedTimer elapsed;
    elapsed.start();
    auto reading = m_services.questions.loadQuestionPackInfo(m_input.packId);
    QuestionsPackPtr pack = co_await std::move(reading);
    if (!token.isCurrent())
        co_return;
    qCDebug(lcScreens).noquote() << "question packs loading time in learn questions:" << elapsed.elapsed() << "ms";
    // Without a pack nothing is subscribed, so this load emits no ready state.
    if (!pack)
        co_return;
    // Must be set before the subscription, because onData() dereferences the pack.
    m_pack = std::move(pack);
    const CourseId courseId = m_input.courseId;
    // The five values travel as one tuple, because the subscriber takes a single argument;
    // std::apply spreads them out again in the order of onData()'s parameters.
    m_data =
        combineLatest(
            [](const QSet<QuestionId> &favorites, const QSet<QuestionId> &mistakes, int best, bool onlyFavorites,
               bool onlyMistakes) { return std::make_tuple(favorites, mistakes, best, onlyFavorites, onlyMistakes); },
            m_services.favorites.favorites(courseId), m_services.mistakes.mistakes(courseId),
            m_services.packsProgress.watchPackBestResult(m_input.packId), m_onlyFavorites.stream(),
            m_onlyMistakes.stream())
            .subscribe([this](const auto &values) { std::apply([this](const auto &...v) { onData(v...); }, values); });
}

void LearnQuestionsCubit::onData(const QSet<QuestionId> &favorites, const QSet<QuestionId> &mistakes, int bestResult,
                                 bool onlyFavorites, bool onlyMistakes)
{
    LearnQuestionsReady next =
        learnQuestionsState(*m_pack, favorites, mistakes, bestResult, onlyFavorites, onlyMistakes);
    // A filter left without questions turns itself off; the new switch value recomputes the page.
    if (onlyFavorites && !next.showOnlyFavorites) {
        // When the last favourite loses its star under this filter, the count is 0 and the
        // optional is empty, so the switch is set to off. Returning here keeps the empty filtered
        // page from being emitted. If the mistakes filter has run out as well, a later pass turns
        // it off.
        m_onlyFavorites.add(false);
        return;
    }
    if (onlyMistakes && !next.showOnlyMistakes) {
        m_onlyMistakes.add(false);
        return;
    }
    // The cells are replaced before the state is emitted, so whoever reacts to the state finds
    // matching rows.
    m_cells.setCells(next.cells);
    emitState(next);
    // Started for each state emitted here, not just after a filter change; nothing in this method
    // waits for the hints.
    runDetached(
        showHints(m_services.navigation, next.showOnlyFavorites.value_or(false), next.showOnlyMistakes.value_or(false)),
        QStringLiteral("block page hints"));
}

QString LearnQuestionsCubit::packName() const
{
    return ready() ? ready()->packName : QString();
}

int LearnQuestionsCubit::questionsCount() const
{
    return ready() ? ready()->questionsCount : 0;
}

int LearnQuestionsCubit::bestShortExamResult() const
{
    return ready() ? ready()->bestShortExamResult : 0;
}

int LearnQuestionsCubit::favoritesQuestions() const
{
    return ready() ? ready()->favoritesQuestions : 0;
}

int LearnQuestionsCubit::mistakesQuestions() const
{
    return ready() ? ready()->mistakesQuestions : 0;
}

bool LearnQuestionsCubit::hasFavoritesSwitch() const
{
    // Tells whether the switch exists; showOnlyFavorites() tells whether it is on. A pack with
    // favourites and the filter off gives true here and false there.
    return ready() && ready()->showOnlyFavorites.has_value();
}

bool LearnQuestionsCubit::showOnlyFavorites() const
{
    return ready() && ready()->showOnlyFavorites.value_or(false);
}

bool LearnQuestionsCubit::hasMistakesSwitch() const
{
    return ready() && ready()->showOnlyMistakes.has_value();
}

bool LearnQuestionsCubit::showOnlyMistakes() const
{
    return ready() && ready()->showOnlyMistakes.value_or(false);
}

QString LearnQuestionsCubit::buttons() const
{
    // Before the page is ready the buttons are those of an unfiltered pack.
    switch (ready() ? ready()->bottomBarButtonsState : LearnQuestionsButtonsState::startShortExamOrTrainingQuiz) {
    case LearnQuestionsButtonsState::startFavoriteQuiz:
        return QStringLiteral("favorites");
    case LearnQuestionsButtonsState::startMistakesQuiz:
        return QStringLiteral("mistakes");
    case LearnQuestionsButtonsState::startFavoriteAndMistakesQuiz:
        return QStringLiteral("favoritesAndMistakes");
    case LearnQuestionsButtonsState::startShortExamOrTrainingQuiz:
        break;
    }
    return QStringLiteral("training");
}

void LearnQuestionsCubit::toggleShowOnlyFavorites()
{
    // A switch without a value counts as off, so the first toggle turns it on. The page itself
    // changes only when the new value comes back through onData().
    if (!isClosed())
        m_onlyFavorites.add(!m_onlyFavorites.value().value_or(false));
}

void LearnQuestionsCubit::toggleShowOnlyMistakes()
{
    if (!isClosed())
        m_onlyMistakes.add(!m_onlyMistakes.value().value_or(false));
}

void LearnQuestionsCubit::onFavoriteTap(int row)
{
    // The row is a position in the filtered cells, not in the pack: with only favourites shown,
    // row 0 is the first favourite.
    if (ready())
        toggleFavorite(m_services.changeFavorite, ready()->cells, row);
}

void LearnQuestionsCubit::openImage(const QString &address)
{
    m_services.navigation.openImage(address);
}

void LearnQuestionsCubit::openSearch()
{
    m_services.navigation.openPackSearch(m_input.packId);
}

void LearnQuestionsCubit::startQuiz(QuizType type)
{
    // The common path for the quiz buttons below, which differ only in the quiz type they build
    // around the pack's id. The started task runs detached, so the cubit does not wait for the
    // quiz.
    runDetached(m_services.navigation.startQuiz(std::move(type)), QStringLiteral("quiz over a pack"));
}

void LearnQuestionsCubit::openTrainingQuiz()
{
    startQuiz(QuizTypeTraining{m_input.packId});
}

void LearnQuestionsCubit::openShortExam()
{
    startQuiz(QuizTypeShortExam{m_input.packId});
}

void LearnQuestionsCubit::openFavoritesQuiz()
{
    startQuiz(QuizTypeFavoritesInPack{m_input.packId});
}

void LearnQuestionsCubit::openMistakesQuiz()
{
    startQuiz(QuizTypeMistakesInPack{m_input.packId});
}

void LearnQuestionsCubit::openFavoritesAndMistakesQuiz()
{
    startQuiz(QuizTypeFavoritesAndMistakesInPack{m_input.packId});
}

void LearnQuestionsCubit::close()
{
    // The subscription ends before the base class closes, so no late data reaches onData() on a
    // closed cubit.
    m_data.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_learn_questions_cubit.cpp"
