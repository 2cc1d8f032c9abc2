/*
 * Turns count text into numbers and builds the shortcut lists for the count sheets. Parsing and
 * range checking report failure as an empty optional, and the shortcut functions use integer
 * division that rounds down.
 */
#include "quiz/views/sheets/questions_count.h"

#include <algorithm>
#include <limits>

namespace tavrimo {

std::optional<int> parseQuestionsCount(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        // Only ASCII digits pass: signs, blanks and other scripts' digits are refused, while
        // leading zeros are accepted, so "007" gives 7.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checked after each digit, so the 64-bit value stays far from overflow however long the
        // text is.
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return int(value);
}

std::optional<int> allowedQuestionsCount(const QString &text, IntRange allowed)
{
    const std::optional<int> count = parseQuestionsCount(text);
    // Zero is refused even when the range itself starts at 0.
    if (!count || *count < 1 || *count < allowed.min || *count > allowed.max)
        return std::nullopt;
    return count;
}

QList<int> favoriteCountShortcuts(int favoritesCount, int notLearnedCount)
{
    if (favoritesCount < 10)
        return {favoritesCount};
    const bool nothingLearned = notLearnedCount == favoritesCount;
    // With 25 favorites and none learned the thirds are 8, 16 and 25. With 10 of the 25 not
    // learned, the halves 12 and 25 are joined by 10 and sorted to 10, 12, 25.
    const int parts = nothingLearned ? 3 : 2;
    QList<int> shortcuts;
    for (int k = 1; k <= parts; ++k)
        shortcuts << int(qint64(k) * favoritesCount / parts);
    if (!nothingLearned) {
        shortcuts << notLearnedCount;
        std::sort(shortcuts.begin(), shortcuts.end());
    }
    return shortcuts;
}

QList<ChoiceMistakesQuestionsCountShortcut> mistakeCountShortcuts(int mistakesCount)
{
    if (mistakesCount < 10)
        return {{mistakesCount, 100}};
    QList<ChoiceMistakesQuestionsCountShortcut> shortcuts;
    // For 10 mistakes this gives 2, 5, 7 and 10, labelled 25, 50, 75 and 100 percent.
    for (int k = 1; k <= 4; ++k)
        shortcuts.append({int(qint64(mistakesCount) * k / 4), 25 * k});
    return shortcuts;
}

QList<int> shortExamCountShortcuts(IntRange available)
{
    QList<int> shortcuts;
    // A lower bound of 0 would be a useless shortcut, so only the maximum is offered then.
    if (available.min > 0)
        shortcuts << available.min;
    shortcuts << available.max;
    return shortcuts;
}

} // namespace tavrimo
