/*
 * Connects the favourites feed to two page holders, a plain one and one with quiz settings. Each
 * delivered list goes to the cells model and then into the state, and no list means there are no
 * favourites. The properties are read from the current state and fall back to zero, false or empty
 * text when it holds no list. Changing a setting copies the ready state, edits the copy and emits
 * it. Closing stops the feed before the holder itself.
 */
#include "courses/screens/favorites/favorites_cubit.h"

#include "common/async/run_detached.h"
#include "courses/screens/favorites/favorites_count.h"
#include "courses/screens/packs/favorite_toggle.h"
#include "courses/screens/packs/question_screens_navigation.h"
#include "domain/user_progress/question_count_rules.h"

namespace tavrimo {

namespace {

void startQuiz(QuestionScreensNavigation &navigation, QuizTypeFavorites type)
{
    runDetached(navigation.startQuiz(type), QStringLiteral("favourites quiz"));
}

} // namespace

FavoritesCubit::FavoritesCubit(CourseId courseId, FavoritesServices services, QObject *parent)
    : StateHolder(FavoritesLoading{}, parent),
      m_services(std::move(services)),
      m_feed(m_services.lists, std::move(courseId), m_services.cacheLoaded)
{
    m_feed.start([this](std::optional<FavoritesReady> list) {
        // The cells are set before the state is emitted, so a view reacting to the new state
        // already finds the matching rows. It also has to come before the list is moved away.
        m_cells.setCells(list ? list->cells : nullptr);
        if (list)
            emitState(std::move(*list));
        else
            emitState(FavoritesEmpty{});
    });
}

int FavoritesCubit::completedQuestionsCount() const
{
    const auto *ready = std::get_if<FavoritesReady>(&state());
    return ready ? ready->completedQuestionsCount : 0;
}

int FavoritesCubit::totalQuestionsCount() const
{
    const auto *ready = std::get_if<FavoritesReady>(&state());
    return ready ? ready->totalQuestionsCount : 0;
}

void FavoritesCubit::onFavoriteTap(int row)
{
    // The row refers to the cells of the current state; without a list there is nothing to toggle.
    if (const auto *ready = std::get_if<FavoritesReady>(&state()))
        toggleFavorite(m_services.changeFavorite, ready->cells, row);
}

void FavoritesCubit::openImage(const QString &address)
{
    m_services.navigation.openImage(address);
}

void FavoritesCubit::onStartFavoritesQuiz()
{
    // No count: the quiz asks for it.
    startQuiz(m_services.navigation, QuizTypeFavorites{std::nullopt, false});
}

void FavoritesCubit::close()
{
    // Stopped first, so that a computation still running cannot emit into a closed holder.
    m_feed.stop();
    StateHolder::close();
}

FavoritesLargeCubit::FavoritesLargeCubit(CourseId courseId, FavoritesServices services, QObject *parent)
    : StateHolder(FavoritesLoading{}, parent),
      m_services(std::move(services)),
      m_feed(m_services.lists, std::move(courseId), m_services.cacheLoaded)
{
    notifyListSeparately(&FavoritesLargeCubit::countShortcuts, &FavoritesLargeCubit::countShortcutsChanged);
    m_feed.start([this](std::optional<FavoritesReady> list) { show(std::move(list)); });
}

void FavoritesLargeCubit::show(std::optional<FavoritesReady> list)
{
    // Same order as in the small page: the model first, then the state.
    m_cells.setCells(list ? list->cells : nullptr);
    if (!list) {
        emitState(FavoritesEmpty{});
        return;
    }
    // With 12 favourites of which 5 are learned this is 7; the shortcuts are built from both
    // numbers.
    const int notLearned = list->totalQuestionsCount - list->completedQuestionsCount;
    FavoritesLargeReady next;
    next.countShortcuts = favoriteCountShortcuts(list->totalQuestionsCount, notLearned);
    // The choices stay across reloads; "not learned first" only while there is any.
    if (const FavoritesLargeReady *current = ready()) {
        // The text is kept even when the list shrinks below it: with 20 typed and 15 favourites
        // left, the field still shows 20 and start is disabled. Coming from loading or from an
        // empty list there is no previous choice, so the defaults apply.
        next.countInput = current->countInput;
        next.onlyNotLearned = current->onlyNotLearned && notLearned > 0;
    }
    // Moved last, because the totals above are read from it.
    next.list = std::move(*list);
    emitState(std::move(next));
}

int FavoritesLargeCubit::completedQuestionsCount() const
{
    return ready() ? ready()->list.completedQuestionsCount : 0;
}

int FavoritesLargeCubit::totalQuestionsCount() const
{
    return ready() ? ready()->list.totalQuestionsCount : 0;
}

QString FavoritesLargeCubit::countInput() const
{
    return ready() ? ready()->countInput : QString();
}

QVariantList FavoritesLargeCubit::countShortcuts() const
{
    QVariantList shortcuts;
    if (ready()) {
        for (int count : ready()->countShortcuts)
            shortcuts.append(count);
    }
    return shortcuts;
}

bool FavoritesLargeCubit::onlyNotLearned() const
{
    return ready() && ready()->onlyNotLearned;
}

bool FavoritesLargeCubit::isStartEnabled() const
{
    return ready() && isFavoritesStartEnabled(*ready());
}

void FavoritesLargeCubit::onFavoriteTap(int row)
{
    if (ready())
        toggleFavorite(m_services.changeFavorite, ready()->list.cells, row);
}

void FavoritesLargeCubit::openImage(const QString &address)
{
    m_services.navigation.openImage(address);
}

void FavoritesLargeCubit::onCountChanged(const QString &text)
{
    if (!ready())
        return;
    // A copy, since emitting replaces the state that ready() points into.
    FavoritesLargeReady next = *ready();
    next.countInput = text;
    emitState(std::move(next));
}

void FavoritesLargeCubit::onShortcutSelected(int count)
{
    // Goes through the same path as typing, so the field shows the chosen number and start is
    // checked against it.
    onCountChanged(QString::number(count));
}

void FavoritesLargeCubit::onOnlyNotLearnedChanged(bool value)
{
    if (!ready())
        return;
    FavoritesLargeReady next = *ready();
    // Nothing to put first once every favourite is learned.
    next.onlyNotLearned = value && next.list.completedQuestionsCount < next.list.totalQuestionsCount;
    emitState(std::move(next));
}

void FavoritesLargeCubit::onStartTap()
{
    // Checked again here, as the view can call this whatever its button shows. The count passed on
    // is therefore between 1 and the number of favourites.
    if (!ready() || !isFavoritesStartEnabled(*ready()))
        return;
    startQuiz(m_services.navigation,
              QuizTypeFavorites{parsedFavoritesCount(ready()->countInput), ready()->onlyNotLearned});
}

void FavoritesLargeCubit::close()
{
    // As in the small page, the feed must fall silent before the holder closes.
    m_feed.stop();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_favorites_cubit.cpp"
