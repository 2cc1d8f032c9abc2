/*
 * Turns a single or multi choice state into a view URL with properties, and the view's gesture
 * back into an action. One template serves both states, and the overloads of isSelected and
 * questionLine carry what differs between them. The helpers for common page properties and integer
 * arguments stand outside the anonymous namespace, so other builders can call them.
 */
#include "practice/screens/quiz/choice_question_view_builders.h"

#include <algorithm>

namespace tavrimo {

namespace {

const QUrl choiceView(QStringLiteral("qrc:/Tavrimo/Practice/screens/quiz/PracticeQuizChoiceQuestion.qml"));

bool isSelected(const SingleChoiceQuestionState &state, int id)
{
    return state.selectedAnswerId == id;
}

bool isSelected(const MultiChoiceQuestionState &state, int id)
{
    return state.selectedAnswerIds.contains(id);
}

QString questionLine(const SingleChoiceQuestionState &state)
{
    // The index counts from 0 and the shown number from 1, so index 0 reads "1. ".
    return QStringLiteral("%1. %2").arg(state.currentIndex + 1).arg(state.question->text);
}

// The count is that of the right answers, so the user knows when to stop.
QString questionLine(const MultiChoiceQuestionState &state)
{
    return QStringLiteral("%1. %2 (выберите %3)")
        .arg(state.currentIndex + 1)
        .arg(state.question->text)
        .arg(state.correctAnswersCount());
}

} // namespace

QVariantMap commonPageProperties(const PracticeQuestionViewStateBase &page, bool canSubmit)
{
    return {{QStringLiteral("isSubmitted"), page.isSubmitted},
            {QStringLiteral("canSubmit"), canSubmit},
            {QStringLiteral("isLastQuestion"), page.isLastQuestion}};
}

// The arguments come as untyped variants, so each is tried with toInt: the text "12" passes, "abc"
// does not. The count is compared too, so after a true result a caller may index up to it.
bool intArguments(const QVariantList &arguments, qsizetype count)
{
    return arguments.size() == count && std::all_of(arguments.cbegin(), arguments.cend(), [](const QVariant &value) {
               bool whole = false;
               value.toInt(&whole);
               return whole;
           });
}

template <typename State>
PracticeQuestionView ChoiceQuestionViewBuilder<State>::build(const PracticeQuestionViewState &state) const
{
    const auto *record = std::get_if<State>(&state);
    // A state of another question kind gives an empty view, as get_if returns null for it.
    if (!record)
        return {};
    QVariantList answers;
    for (const PracticeChoiceAnswerState &answer : record->answers) {
        answers.append(QVariantMap{{QStringLiteral("id"), answer.id},
                                   {QStringLiteral("text"), answer.text},
                                   {QStringLiteral("state"), answerStateName(answer.state)},
                                   {QStringLiteral("selected"), isSelected(*record, answer.id)}});
    }
    QVariantMap properties = commonPageProperties(*record, record->canSubmit());
    properties.insert(QStringLiteral("questionLine"), questionLine(*record));
    properties.insert(QStringLiteral("answers"), answers);
    // Both kinds load the same QML file, so this flag is what tells it which one it shows.
    properties.insert(QStringLiteral("multiple"), std::is_same_v<State, MultiChoiceQuestionState>);
    return {choiceView, properties};
}

template <typename State>
std::optional<PracticeQuestionAction> ChoiceQuestionViewBuilder<State>::action(const QString &gesture,
                                                                               const QVariantList &arguments) const
{
    // The single argument is the answer's id; another gesture or a wrong argument list yields no
    // action.
    if (gesture != QLatin1String("answer") || !intArguments(arguments, 1))
        return std::nullopt;
    return ChoiceAnswerAction{arguments.first().toInt()};
}

// The member bodies are visible only in this file, so a further state type needs its own line here
// to link.
template class ChoiceQuestionViewBuilder<SingleChoiceQuestionState>;
template class ChoiceQuestionViewBuilder<MultiChoiceQuestionState>;

} // namespace tavrimo
