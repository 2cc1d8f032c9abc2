/*
 * Turns the state of an ordering question into the property map its QML page reads, and turns that
 * page's gestures back into answer edits. Neither direction keeps anything between calls: build
 * works from the state it is given and action from the gesture's name and arguments. An edit
 * therefore shows only when build is called again with a newer state.
 */
#include "practice/screens/quiz/ordering_question_view_builder.h"

namespace tavrimo {

namespace {

const QUrl orderingView(QStringLiteral("qrc:/Tavrimo/Practice/screens/quiz/OrderingQuestionPage.qml"));

QString resultName(const std::optional<bool> &result)
{
    if (!result)
        return QStringLiteral("none");
    return *result ? QStringLiteral("right") : QStringLiteral("wrong");
}

} // namespace

PracticeQuestionView PracticeOrderingQuestionViewBuilder::build(const PracticeQuestionViewState &state) const
{
    const auto *record = std::get_if<OrderingQuestionState>(&state);
    if (!record)
        return {};
    QVariantList slotRows;
    for (qsizetype i = 0; i < record->currentSlots.size(); ++i) {
        const std::optional<int> placed = record->currentSlots[i];
        // slotResults is read with value(i), so a slot beyond the end of that list gets "none"
        // instead of an out-of-range access.
        slotRows.append(QVariantMap{{QStringLiteral("text"), placed ? record->answerText(*placed) : QString()},
                                    {QStringLiteral("result"), resultName(record->slotResults.value(i))}});
    }
    QVariantList bank;
    for (const PracticeQuizAnswer &answer : record->availableAnswers())
        bank.append(QVariantMap{{QStringLiteral("id"), answer.id}, {QStringLiteral("text"), answer.text}});
    // An ungraded answer holds no value, which is not equal to false, so the right order stays
    // hidden until there is a verdict.
    const bool wrong = record->isSubmitted && record->currentResult == false;

    QVariantMap properties = commonPageProperties(*record, record->canSubmit());
    // The number is filled in before the text, so a "%1" inside the question text is not taken for
    // a placeholder.
    properties.insert(QStringLiteral("questionLine"),
                      QStringLiteral("%1. %2").arg(record->currentIndex + 1).arg(record->question->text));
    properties.insert(QStringLiteral("slots"), slotRows);
    properties.insert(QStringLiteral("bank"), bank);
    properties.insert(QStringLiteral("correctOrder"), wrong ? record->correctOrderTexts() : QStringList());
    properties.insert(QStringLiteral("layoutState"), QVariant::fromValue(*record));
    return {orderingView, properties};
}

std::optional<PracticeQuestionAction> PracticeOrderingQuestionViewBuilder::action(const QString &gesture,
                                                                                  const QVariantList &arguments) const
{
    // intArguments must pass before the arguments are indexed; a known gesture with the wrong
    // count falls through to nullopt.
    if (gesture == QLatin1String("tap") && intArguments(arguments, 1))
        return OrderingTapAnswerAction{arguments[0].toInt()};
    if (gesture == QLatin1String("place") && intArguments(arguments, 2))
        return OrderingPlaceAnswerAction{arguments[0].toInt(), arguments[1].toInt()};
    if (gesture == QLatin1String("reorder") && intArguments(arguments, 2))
        return OrderingReorderSlotsAction{arguments[0].toInt(), arguments[1].toInt()};
    return std::nullopt;
}

} // namespace tavrimo
