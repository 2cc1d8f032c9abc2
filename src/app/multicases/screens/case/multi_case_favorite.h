#pragma once

#include "common/reactive/stream.h"
#include "domain/entities/multi_case_id.h"

#include <QObject>

namespace tavrimo {

class MultiCasesFavoritesRepositoryImpl;

// Whether one case is a favourite, following the course's favourites for as long as its owner
// lives; a toggle writes through the repository and the flag follows the stored set, never the tap.
class MultiCaseFavorite {
public:
    MultiCaseFavorite(MultiCaseId id, MultiCasesFavoritesRepositoryImpl &favorites);

    // The flag of each favourites set, from the stored one on.
    Stream<bool> isFavorite() const;
    void toggle(bool isFavoriteNow);
    void add();
    void remove();

private:
    MultiCaseId m_id;
    MultiCasesFavoritesRepositoryImpl &m_favorites;
};

} // namespace tavrimo
