#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace tavrimo {

// The text of a count field as a number: digits only; none for an empty text, any other
// character, or a value too large for an int.
std::optional<int> parseQuestionsCount(const QString &text);

// Thirds of the favourites while none is learned, else halves and the not-learned count; all of
// them when there are fewer than 10.
QList<int> favoriteCountShortcuts(int favoritesCount, int notLearnedCount);

} // namespace tavrimo
