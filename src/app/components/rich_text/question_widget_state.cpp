/*
 * Flattens the state of a question card into nested maps and lists that QML can read.
 * questionWidgetModel copies the question's fields and the flags, builds one entry per answer and
 * passes each highlight through rangeValue.
 */
#include "question_widget_state.h"

namespace tavrimo {

namespace {

QVariant rangeValue(const std::optional<TextRange> &range)
{
    // A null variant reaches QML as null, whereas an empty QVariant would reach it as undefined.
    if (!range)
        return QVariant::fromValue(nullptr);
    return QVariantMap{{QStringLiteral("start"), range->start}, {QStringLiteral("end"), range->end}};
}

} // namespace

QVariantMap questionWidgetModel(const QuestionWidgetState &state)
{
    const Question &question = state.question;
    QVariantList answers;
    for (qsizetype i = 0; i < question.answers().size(); ++i) {
        const Answer &answer = question.answers().at(i);
        // Starts empty for every answer, so without answerHighlights each answer still has a
        // highlight key, holding null.
        std::optional<TextRange> highlight;
        // A list shorter than the answers highlights nothing in the rest.
        if (state.answerHighlights && std::cmp_less(i, state.answerHighlights->size()))
            highlight = state.answerHighlights->at(static_cast<size_t>(i));
        answers.append(QVariantMap{{QStringLiteral("text"), answer.text()},
                                   {QStringLiteral("isCorrect"), answer.isCorrect()},
                                   {QStringLiteral("highlight"), rangeValue(highlight)}});
    }
    // A question without an image gets an empty imageRef string.
    return {{QStringLiteral("number"), question.number()},
            {QStringLiteral("text"), question.text()},
            {QStringLiteral("imageRef"), question.imageRef().value_or(QString())},
            {QStringLiteral("isFavorite"), state.isFavorite},
            {QStringLiteral("hasMistake"), state.hasMistake},
            {QStringLiteral("questionHighlight"), rangeValue(state.questionHighlight)},
            {QStringLiteral("answers"), answers}};
}

} // namespace tavrimo
