/*
 * Turns the count field's text into a number and checks it against the total; unreadable text
 * becomes 0, which keeps start disabled.
 */
#include "courses/screens/favorites/favorites_count.h"

#include "domain/user_progress/question_count_rules.h"

namespace tavrimo {

int parsedFavoritesCount(const QString &text)
{
    return parseQuestionsCount(text).value_or(0);
}

bool isFavoritesStartEnabled(const FavoritesLargeReady &ready)
{
    const int count = parsedFavoritesCount(ready.countInput);
    return count > 0 && count <= ready.list.totalQuestionsCount;
}

} // namespace tavrimo
