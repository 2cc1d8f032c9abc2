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

// Why the answers are not being saved, as the user can mend it.
enum class ProgressNotSavedCause {
    diskFull,
    // The data folder or its disk refuses writes: its rights were changed, or the disk is read-only.
    writeRefused,
    other,
};

// The argument of the finish confirmation.
struct FinishExamConfirmDialogInput {
    int answeredCount = 0;
    int questionsCount = 0;
    bool operator==(const FinishExamConfirmDialogInput &) const = default;
};

} // namespace tavrimo
