/*
 * Narrows a course's set of favourites to a flag for one case and sends changes to the repository
 * as detached tasks.
 */
#include "multicases/screens/case/multi_case_favorite.h"

#include "common/async/run_detached.h"
#include "multicases/data/multi_cases_progress_repositories.h"

namespace tavrimo {

MultiCaseFavorite::MultiCaseFavorite(MultiCaseId id, MultiCasesFavoritesRepositoryImpl &favorites)
    : m_id(std::move(id)),
      m_favorites(favorites)
{
}

Stream<bool> MultiCaseFavorite::isFavorite() const
{
    // The id is captured by value, so the stream does not depend on this object staying alive.
    return m_favorites.favorites(m_id.courseId).map([id = m_id](const QSet<MultiCaseId> &set) {
        return set.contains(id);
    });
}

void MultiCaseFavorite::toggle(bool isFavoriteNow)
{
    // The caller passes the flag it shows, as none is kept here.
    if (isFavoriteNow)
        remove();
    else
        add();
}

void MultiCaseFavorite::add()
{
    runDetached(m_favorites.addToFavorites(m_id), QStringLiteral("case favourite"));
}

void MultiCaseFavorite::remove()
{
    runDetached(m_favorites.removeFromFavorites(m_id), QStringLiteral("case favourite"));
}

} // namespace tavrimo
