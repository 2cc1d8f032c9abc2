/*
 * Judges an answered question by looking for a chosen answer that is incorrect.
 */
#include "multicases/domain/multi_case_exam.h"

#include <algorithm>

namespace tavrimo {

bool MultiCaseExamAnsweredQuestion::isSuccess() const
{
    // True for an empty answer list; selected ids that match no answer are ignored.
    return std::none_of(question.answers.begin(), question.answers.end(), [this](const MultiCaseExamAnswer &answer) {
        return !answer.isCorrect && selectedIds.contains(answer.id);
    });
}

} // namespace tavrimo
