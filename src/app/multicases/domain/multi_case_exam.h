#pragma once

#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace tavrimo {

// A running case exam: the answers in the order shown, ids from 1 within their question.
struct MultiCaseExamAnswer {
    int id = 0;
    QString text;
    bool isCorrect = false;
    bool operator==(const MultiCaseExamAnswer &) const = default;
};

struct MultiCaseExamQuestion {
    int id = 0;
    QString question;
    std::vector<MultiCaseExamAnswer> answers;
    // More than one answer is correct, so several may be chosen.
    bool isMultiSelect = false;
    std::optional<QString> result;
    bool operator==(const MultiCaseExamQuestion &) const = default;
};

struct MultiCaseExamAnsweredQuestion {
    QSet<int> selectedIds;
    MultiCaseExamQuestion question;

    // No wrong answer chosen: some of the right ones, or none, still count as a success. The one
    // rule by which answers are counted.
    bool isSuccess() const;
    bool operator==(const MultiCaseExamAnsweredQuestion &) const = default;
};

struct MultiCaseExamCurrentState {
    std::vector<MultiCaseExamAnsweredQuestion> answered;
    // Absent once the exam is completed.
    std::optional<MultiCaseExamQuestion> currentQuestion;
    // Answered plus remaining while the exam runs; the answered count once it is completed.
    int total = 0;
    bool operator==(const MultiCaseExamCurrentState &) const = default;
};

} // namespace tavrimo
