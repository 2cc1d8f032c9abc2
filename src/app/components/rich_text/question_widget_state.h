#pragma once

#include "domain/entities/question.h"

#include <QVariantMap>

#include <optional>
#include <vector>

namespace tavrimo {

// A range of characters: start inclusive, end exclusive.
struct TextRange {
    int start = 0;
    int end = 0;
    bool operator==(const TextRange &) const = default;
};

// What a question list gives each of its cards.
struct QuestionWidgetState {
    Question question;
    bool isFavorite = false;
    bool hasMistake = false;
    std::optional<TextRange> questionHighlight;
    // One entry per answer, in the question's order.
    std::optional<std::vector<std::optional<TextRange>>> answerHighlights;
};

// The map QuestionWidget.qml reads: number, text, imageRef, isFavorite, hasMistake,
// questionHighlight ({start, end} or null) and answers ([{text, isCorrect, highlight}]).
QVariantMap questionWidgetModel(const QuestionWidgetState &state);

} // namespace tavrimo
