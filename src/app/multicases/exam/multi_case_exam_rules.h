#pragma once

#include "domain/entities/multi_case_medal.h"
#include "multicases/domain/multi_case_exam.h"
#include "multicases/domain/multi_case_values.h"

#include <optional>
#include <vector>

namespace tavrimo {

class RandomSource;

// The rules of a case exam: how a question is put, how answers are counted, what they earn.

// The correct answers first with ids from 1, then the incorrect ones, the whole list then shuffled
// with the ids kept on their answers.
MultiCaseExamQuestion examQuestionOf(const MultiCaseQuestion &question, RandomSource &random);

// Answered questions in which no incorrect answer was chosen.
int successCount(const std::vector<MultiCaseExamAnsweredQuestion> &answered);

// By the absolute count of successful answers, whatever the number of questions.
MultiCaseMedal medalForSuccessCount(int successful);

// What to store as the case's best result after an exam, none when the stored one stays: only a
// higher count replaces it, an equal one keeps it whatever its number of questions.
std::optional<MultiCaseExamResult> bestResultToStore(const std::optional<MultiCaseExamResult> &stored,
                                                     const std::vector<MultiCaseExamAnsweredQuestion> &answered);

// The results' three bands by the absolute count of successful answers.
enum class MultiCaseResultBand { high, middle, low };
MultiCaseResultBand resultBandOf(int successful);

} // namespace tavrimo
