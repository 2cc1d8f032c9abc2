#pragma once

#include "domain/user_progress/question_count_rules.h"
#include "quiz/domain/quiz_dialog_values.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tavrimo {

// The typed count when it is at least 1 and within `allowed` (both bounds inclusive).
std::optional<int> allowedQuestionsCount(const QString &text, IntRange allowed);

struct ChoiceMistakesQuestionsCountShortcut {
    int count = 0;
    int percent = 0; // of all mistakes
    bool operator==(const ChoiceMistakesQuestionsCountShortcut &) const = default;
};

// Quarters of the mistakes; all of them when there are fewer than 10.
QList<ChoiceMistakesQuestionsCountShortcut> mistakeCountShortcuts(int mistakesCount);

// The smallest allowed count (when above 0) and the whole pack.
QList<int> shortExamCountShortcuts(IntRange available);

// Closes a count sheet with the chosen count.
using CloseWithCount = std::function<void(int count)>;

} // namespace tavrimo
