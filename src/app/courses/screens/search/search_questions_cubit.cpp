/*
 * Turns typed text into question cells with favourite and mistake marks. load() reads the
 * questions, builds an index and subscribes to a chain in which debounced queries become hits,
 * hits combine with both sets of marks, and the result goes to the cells model and the ready
 * state. Text typed earlier waits in m_text and is sent once the chain stands. Favourite taps act
 * on the cells of the current ready state and do nothing while loading.
 */
#include "courses/screens/search/search_questions_cubit.h"

#include "common/texts/search_text.h"
#include "courses/screens/packs/favorite_toggle.h"
#include "courses/screens/packs/question_screens_navigation.h"
#include "courses/screens/search/search_questions_loader.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"

namespace tavrimo {

namespace {

QuestionCells cellsOf(const FoundQuestions &found, const QSet<QuestionId> &favorites, const QSet<QuestionId> &mistakes)
{
    auto cells = std::make_shared<std::vector<QuestionWidgetState>>();
    cells->reserve(found->hits.size());
    for (const FoundQuestionInfo &hit : found->hits) {
        const QuestionId &id = hit.question.id();
        const auto answers = found->answerRangesOf(hit);
        // The span points into the found list, so the ranges are copied for the cell to own;
        // nullopt stands for no matching answer.
        auto answerRanges = answers.empty()
            ? std::nullopt
            : std::optional<std::vector<std::optional<TextRange>>>(std::in_place, answers.begin(), answers.end());
        cells->push_back(
            {hit.question, favorites.contains(id), mistakes.contains(id), hit.questionRange, std::move(answerRanges)});
    }
    return cells;
}

} // namespace

SearchQuestionsCubit::SearchQuestionsCubit(std::unique_ptr<SearchQuestionsLoader> loader, CourseId courseId,
                                           Services services, QObject *parent)
    : StateHolder(SearchQuestionsLoading{}, parent),
      m_loader(std::move(loader)),
      m_courseId(std::move(courseId)),
      m_services(std::move(services))
{
}

QCoro::Task<> SearchQuestionsCubit::load()
{
    const LoadToken token = startLoad();
    // Kept by the task: the page may close while the questions load.
    const std::shared_ptr<SearchQuestionsLoader> loader = m_loader;
    auto loading = loader->loadQuestions();
    QList<Question> questions = co_await std::move(loading);
    // A load that is no longer current ends here, before touching any member.
    if (!token.isCurrent())
        co_return;
    const auto index = std::make_shared<const QuestionSearchIndex>(std::move(questions));
    // Debouncing comes before the search, so only a query followed by a 300 ms pause is looked up.
    // The lambda shares the index, which keeps it alive after this task ends.
    const Stream<FoundQuestions> found =
        m_queries.stream().debounce(debounce, m_services.timers).map([index](const QString &query) {
            return index->find(query);
        });
    // A change of marks rebuilds the cells from the latest hits without another search.
    m_results =
        combineLatest([](const QSet<QuestionId> &favorites, const QSet<QuestionId> &mistakes,
                         const FoundQuestions &hits) { return cellsOf(hits, favorites, mistakes); },
                      m_services.favorites.favorites(m_courseId), m_services.mistakes.mistakes(m_courseId), found)
            .subscribe([this](const QuestionCells &cells) {
                // The model is filled first, so whoever reacts to the state finds the new cells in
                // it.
                m_cells.setCells(cells);
                emitState(SearchQuestionsReady{cells});
            });
    // Sent after subscribing, so the chain gets its first query without a keystroke; an empty text
    // lists every question.
    m_queries.add(m_text);
}

void SearchQuestionsCubit::onSearchTextChanged(const QString &text)
{
    m_text = searchTextOf(text);
    m_queries.add(m_text);
}

void SearchQuestionsCubit::onFavoriteTap(int row)
{
    if (const auto *ready = std::get_if<SearchQuestionsReady>(&state()))
        toggleFavorite(m_services.changeFavorite, ready->cells, row);
}

void SearchQuestionsCubit::openImage(const QString &address)
{
    m_services.navigation.openImage(address);
}

void SearchQuestionsCubit::close()
{
    // The results stop first, so none is emitted while the base closes.
    m_results.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_search_questions_cubit.cpp"
