#pragma once

namespace tavrimo {

// Bounds whose meaning each user fixes (see the caller).
struct IntRange {
    int min = 0;
    int max = 0;
    bool operator==(const IntRange &) const = default;
};

// The answer of the exam-type dialog: use completed blocks, completed themes, or both.
struct ExamForPassedQuestionPacksParams {
    bool byRanges = false;
    bool bySections = false;
    bool operator==(const ExamForPassedQuestionPacksParams &) const = default;
};

// The argument of the finish confirmation.
struct FinishExamConfirmDialogInput {
    int answeredCount = 0;
    int questionsCount = 0;
    bool operator==(const FinishExamConfirmDialogInput &) const = default;
};

} // namespace tavrimo
