/*
 * Holds the plain rules of the count sheets: which typed counts are accepted and which shortcuts
 * are offered.
 */
#include "quiz/screens/sheets/questions_count.h"

namespace tavrimo {

std::optional<int> allowedQuestionsCount(const QString &text, IntRange allowed)
{
    const std::optional<int> count = parseQuestionsCount(text);
    // The test against 1 matters when allowed.min is 0: "0" is still refused. Text that does not
    // parse is refused too.
    if (!count || *count < 1 || *count < allowed.min || *count > allowed.max)
        return std::nullopt;
    return count;
}

QList<ChoiceMistakesQuestionsCountShortcut> mistakeCountShortcuts(int mistakesCount)
{
    if (mistakesCount < 10)
        return {{mistakesCount, 100}};
    QList<ChoiceMistakesQuestionsCountShortcut> shortcuts;
    // Multiplies before dividing, in 64 bits so the product cannot overflow. Fractions are
    // dropped: 10 mistakes give 2, 5, 7 and 10, and the last step is the full count.
    for (int k = 1; k <= 4; ++k)
        shortcuts.append({int(qint64(mistakesCount) * k / 4), 25 * k});
    return shortcuts;
}

QList<int> shortExamCountShortcuts(IntRange available)
{
    QList<int> shortcuts;
    if (available.min > 0)
        shortcuts << available.min;
    shortcuts << available.max;
    return shortcuts;
}

} // namespace tavrimo
