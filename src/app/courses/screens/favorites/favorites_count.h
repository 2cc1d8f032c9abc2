#pragma once

#include "courses/screens/favorites/favorites_state.h"

#include <QString>

namespace tavrimo {

// The count field's number; 0 when it is empty, not a whole number or too large for one.
int parsedFavoritesCount(const QString &text);

// A count from 1 up to the number of favourites.
bool isFavoritesStartEnabled(const FavoritesLargeReady &ready);

} // namespace tavrimo
