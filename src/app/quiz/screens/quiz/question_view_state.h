#pragma once

#include "domain/entities/question_id.h"
#include "quiz/domain/exam_question.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace tavrimo {

// The hint shown under the first question once it is answered.
enum class QuestionTooltip { tapToNextQuestion, swipeToNextQuestion };

QString tooltipText(QuestionTooltip tooltip);

// The look of one answer tile.
enum class AnswerStyle {
    empty, // not chosen, nothing to reveal
    correct, // chosen and right
    reclaimed, // the right answer after a wrong choice
    incorrect, // chosen and wrong
    unknown, // chosen while results are hidden
};

QString toString(AnswerStyle style);

struct AnswerViewState {
    int id = 0;
    QString text;
    AnswerStyle style = AnswerStyle::empty;
    bool isEnabled = true;

    bool operator==(const AnswerViewState &) const = default;
};

struct QuestionViewState {
    QuestionId id;
    int number = 0;
    QString text;
    // In the order of the running quiz.
    QList<AnswerViewState> answers;
    std::optional<QString> imageRef;
    std::optional<QuestionTooltip> tooltip;

    bool isAnswered() const;
    // What the question view reads: number, text, imageRef ("" for none), tooltip ("" for none) and
    // answers (id, text, style, isEnabled).
    QVariantMap toVariant() const;

    bool operator==(const QuestionViewState &) const = default;
};

// What a quiz question and its chosen answer show, and whether right and wrong are revealed.
struct QuestionsMapper {
    static QuestionViewState map(const ExamQuestion &examQuestion, bool isFirst, bool showCorrectness,
                                 bool answersChangeable, std::optional<QuestionTooltip> tooltip);
};

} // namespace tavrimo
