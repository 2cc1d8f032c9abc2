/*
 * Parses a question count from plain digits and derives suggested counts from the number of
 * favourites.
 */
#include "domain/user_progress/question_count_rules.h"

#include <algorithm>
#include <limits>

namespace tavrimo {

std::optional<int> parseQuestionsCount(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // The value is at most the int maximum before each step, so this cannot overflow however
        // long the text.
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return int(value);
}

QList<int> favoriteCountShortcuts(int favoritesCount, int notLearnedCount)
{
    if (favoritesCount < 10)
        return {favoritesCount};
    const bool nothingLearned = notLearnedCount == favoritesCount;
    const int parts = nothingLearned ? 3 : 2;
    QList<int> shortcuts;
    // Multiplying before dividing keeps the last part exact: 10 favourites, none learned, give 3,
    // 6, 10.
    for (int k = 1; k <= parts; ++k)
        shortcuts << int(qint64(k) * favoritesCount / parts);
    if (!nothingLearned) {
        // With 25 favourites and 7 not learned, 12, 25, 7 becomes 7, 12, 25.
        shortcuts << notLearnedCount;
        std::sort(shortcuts.begin(), shortcuts.end());
    }
    return shortcuts;
}

} // namespace tavrimo
