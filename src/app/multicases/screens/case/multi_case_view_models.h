#pragma once

#include "components/kit/answer_view_model_state.h"
#include "multicases/domain/multi_case_exam.h"
#include "multicases/domain/multi_cases.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace tavrimo {

// What the case views draw, made from the case and the running exam.

struct MultiCaseDescriptionViewModel {
    QString title;
    QString text;
    bool operator==(const MultiCaseDescriptionViewModel &) const = default;
};

// The five condition texts that are not empty, history of disease before history of life, then
// every additional condition, also one with an empty text.
std::vector<MultiCaseDescriptionViewModel> descriptionSectionsOf(const MultiCaseDescription &description);

// A result's first line is its heading, the rest, trimmed, its body; a text of one line is all heading.
struct MultiCaseResultText {
    QString heading;
    QString body;
    bool operator==(const MultiCaseResultText &) const = default;
};
// Absent for a question without a result, and for a blank one, which would show an empty card.
std::optional<MultiCaseResultText> resultTextOf(const std::optional<QString> &text);

// Headings of questions are drawn on one line of flowing text.
QString withoutLineBreaks(QString text);

struct MultiCaseAnswerViewModel {
    int id = 0;
    QString text;
    AnswerViewModelState state = AnswerViewModelState::idle;
    bool operator==(const MultiCaseAnswerViewModel &) const = default;
};

// One card of the exam: the answered questions in answer order, then the current one.
struct MultiCaseQuestionViewModel {
    int number = 0;
    QString question;
    std::vector<MultiCaseAnswerViewModel> answers;
    // Only on an answered question that has one.
    std::optional<MultiCaseResultText> result;
    bool isMultiSelect = false;
    bool isAnswered = false;
    bool operator==(const MultiCaseQuestionViewModel &) const = default;
};
std::vector<MultiCaseQuestionViewModel> questionViewModelsOf(const MultiCaseExamCurrentState &exam);

// As the views read them.
QVariantList descriptionSectionsForView(const MultiCaseDescription &description);
QVariantMap questionCardForView(const MultiCaseQuestionViewModel &card);

} // namespace tavrimo
