/*
 * Plain value types for a case's texts, its questions and an exam result, compared member by
 * member. Nested parts are held by value, so copying a question or description copies everything
 * under it.
 */
#pragma once

#include "domain/entities/multi_case_medal.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavrimo {

// Values of the clinical-case feature that its tables hold whole.

struct MultiCaseAdditionalDescription {
    QString title;
    QString text;
    bool operator==(const MultiCaseAdditionalDescription &) const = default;
};

struct MultiCaseDescription {
    QString situation;
    QString complaints;
    QString historyOfLife;
    QString historyOfDisease;
    QString status;
    std::vector<MultiCaseAdditionalDescription> additionalConditions;
    bool operator==(const MultiCaseDescription &) const = default;
};

// An exam question takes over the answer text only; the explanation stays here.
struct MultiCaseCorrectAnswer {
    QString answer;
    QString explanation;
    bool operator==(const MultiCaseCorrectAnswer &) const = default;
};

// Stored by index: the order is fixed.
enum class MultiCaseQuestionType { survey, diagnosis, variation, healing };

struct MultiCaseQuestion {
    // Becomes the exam question's id, by which a repeated press is recognised, so consecutive
    // questions of a case need different ids.
    std::int32_t id = 0;
    QString question;
    std::vector<QString> incorrectAnswers;
    std::vector<MultiCaseCorrectAnswer> correctAnswers;
    MultiCaseQuestionType type = MultiCaseQuestionType::survey;
    std::optional<QString> result;
    bool operator==(const MultiCaseQuestion &) const = default;
};

// Seven successful questions out of nine give {7, 9}.
struct MultiCaseExamResult {
    std::int32_t correctCount = 0;
    std::int32_t allCount = 0;
    bool operator==(const MultiCaseExamResult &) const = default;
};

} // namespace tavrimo
