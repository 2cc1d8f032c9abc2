/*
 * Maps a quiz question and its chosen answer to plain view data, and that data to the variant map
 * QML reads. QuestionsMapper::map decides the style of each answer, whether it can be pressed and
 * whether a tooltip is attached. toVariant then replaces the enums with names or display text, and
 * isAnswered works from the styles alone.
 */
#include "question_view_state.h"

#include <algorithm>

namespace tavrimo {

QString tooltipText(QuestionTooltip tooltip)
{
    switch (tooltip) {
    case QuestionTooltip::tapToNextQuestion:
        return QStringLiteral("Нажмите на экран, чтобы перейти к следующему вопросу");
    case QuestionTooltip::swipeToNextQuestion:
        return QStringLiteral("Переходить к следующему вопросу можно свайпом вправо");
    }
    // Reached only by a value outside the enum, which gives no text.
    return {};
}

QString toString(AnswerStyle style)
{
    switch (style) {
    case AnswerStyle::empty:
        return QStringLiteral("empty");
    case AnswerStyle::correct:
        return QStringLiteral("correct");
    case AnswerStyle::reclaimed:
        return QStringLiteral("reclaimed");
    case AnswerStyle::incorrect:
        return QStringLiteral("incorrect");
    case AnswerStyle::unknown:
        return QStringLiteral("unknown");
    }
    return {};
}

// Works with hidden results too, since the chosen answer is then styled unknown rather than empty.
bool QuestionViewState::isAnswered() const
{
    return std::any_of(answers.begin(), answers.end(),
                       [](const AnswerViewState &answer) { return answer.style != AnswerStyle::empty; });
}

QVariantMap QuestionViewState::toVariant() const
{
    QVariantList answerList;
    answerList.reserve(answers.size());
    for (const AnswerViewState &answer : answers) {
        answerList.append(QVariantMap{{QStringLiteral("id"), answer.id},
                                      {QStringLiteral("text"), answer.text},
                                      {QStringLiteral("style"), toString(answer.style)},
                                      {QStringLiteral("isEnabled"), answer.isEnabled}});
    }
    return {{QStringLiteral("number"), number},
            {QStringLiteral("text"), text},
            {QStringLiteral("imageRef"), imageRef.value_or(QString())},
            {QStringLiteral("tooltip"), tooltip ? tooltipText(*tooltip) : QString()},
            {QStringLiteral("answers"), answerList}};
}

// Take answers A, B and C with B right. Choosing C with results shown gives A empty, B reclaimed
// and C incorrect; choosing B gives B correct and the others empty. With results hidden, choosing
// C gives C unknown and the others empty.
QuestionViewState QuestionsMapper::map(const ExamQuestion &examQuestion, bool isFirst, bool showCorrectness,
                                       bool answersChangeable, std::optional<QuestionTooltip> tooltip)
{
    const Question &question = examQuestion.question;
    // Fields are filled by position; the two empty braces are the answers and the tooltip, both
    // set below.
    QuestionViewState state{question.id(), question.number(), question.text(), {}, question.imageRef(), {}};
    const bool chosenIsRight = examQuestion.isCorrect();
    for (const Answer &answer : question.answers()) {
        AnswerViewState view{answer.id(), answer.text(), AnswerStyle::empty, true};
        // Without a chosen answer each tile stays empty and enabled, whatever answersChangeable
        // says.
        if (examQuestion.answerId) {
            const bool chosen = answer.id() == *examQuestion.answerId;
            if (!showCorrectness)
                view.style = chosen ? AnswerStyle::unknown : AnswerStyle::empty;
            else if (chosenIsRight)
                view.style = answer.isCorrect() ? AnswerStyle::correct : AnswerStyle::empty;
            else if (answer.isCorrect())
                view.style = AnswerStyle::reclaimed;
            else if (chosen)
                view.style = AnswerStyle::incorrect;
            view.isEnabled = answersChangeable;
        }
        state.answers.append(view);
    }
    if (isFirst && examQuestion.isAnswered())
        state.tooltip = tooltip;
    return state;
}

} // namespace tavrimo
