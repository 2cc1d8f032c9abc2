/*
 * Turns a match-pairs state into a view URL with properties, and the pairing gestures back into
 * actions. Building walks the left items once, looks up the chosen and the correct right id of
 * each, and fills both the left column and the list of wrong pairs from them. A missing partner is
 * an empty optional here and becomes -1 for the view.
 */
#include "practice/screens/quiz/match_pairs_question_view_builder.h"

namespace tavrimo {

namespace {

const QUrl matchPairsView(QStringLiteral("qrc:/Tavrimo/Practice/screens/quiz/PracticeQuizMatchPairsQuestion.qml"));

QVariantMap item(const PracticeQuizAnswer &answer)
{
    return {{QStringLiteral("id"), answer.id}, {QStringLiteral("text"), answer.text}};
}

// Gives nothing for an id that no item has, and for an empty id too, since an empty optional
// equals no value.
std::optional<QString> textOf(const QList<PracticeQuizAnswer> &items, std::optional<int> id)
{
    for (const PracticeQuizAnswer &answer : items) {
        if (id == answer.id)
            return answer.text;
    }
    return std::nullopt;
}

} // namespace

PracticeQuestionView PracticeMatchPairsQuestionViewBuilder::build(const PracticeQuestionViewState &state) const
{
    const auto *record = std::get_if<MatchPairsQuestionState>(&state);
    if (!record)
        return {};
    const MatchPairsPracticeQuizQuestion &question = *record->question;
    QVariantList left;
    QVariantList wrongPairs;
    for (const PracticeQuizAnswer &answer : question.leftItems) {
        const std::optional<int> partner = record->selectedRightIdForLeft(answer.id);
        const std::optional<int> correct = record->correctRightIdForLeft(answer.id);
        QVariantMap shown = item(answer);
        // A left item paired with 5 where 6 is correct gets partner 5 and correctPartner 6; left
        // unpaired it gets -1 and 6.
        shown.insert(QStringLiteral("partner"), partner.value_or(-1));
        shown.insert(QStringLiteral("correctPartner"), correct.value_or(-1));
        left.append(shown);
        // A left item whose right partner names no item has nothing to show as its correct pair.
        const std::optional<QString> correctText = textOf(question.rightItems, correct);
        // An item left unpaired counts as wrong too, because an empty partner differs from a
        // correct id. Until the question is submitted the list stays empty, so the view gets no
        // early hint from it.
        if (record->isSubmitted && partner != correct && correctText)
            wrongPairs.append(
                QVariantMap{{QStringLiteral("left"), answer.text}, {QStringLiteral("right"), *correctText}});
    }
    QVariantList right;
    // The right items keep the question's order whether paired or not; which row a card stands in
    // is not settled here.
    for (const PracticeQuizAnswer &answer : question.rightItems)
        right.append(item(answer));

    QVariantMap properties = commonPageProperties(*record, record->canSubmit());
    properties.insert(QStringLiteral("questionId"), question.id);
    properties.insert(QStringLiteral("questionLine"),
                      QStringLiteral("%1. %2").arg(record->currentIndex + 1).arg(question.text));
    properties.insert(QStringLiteral("leftItems"), left);
    properties.insert(QStringLiteral("rightItems"), right);
    properties.insert(QStringLiteral("wrongPairs"), wrongPairs);
    return {matchPairsView, properties};
}

std::optional<PracticeQuestionAction> PracticeMatchPairsQuestionViewBuilder::action(const QString &gesture,
                                                                                    const QVariantList &arguments) const
{
    // The argument check stands before the indexing, so a short list ends in no action instead of
    // a read past its end.
    if (gesture == QLatin1String("pair") && intArguments(arguments, 2))
        return MatchPairsPairSelectedAction{arguments[0].toInt(), arguments[1].toInt()};
    if (gesture == QLatin1String("unpair") && intArguments(arguments, 1))
        return MatchPairsPairRemovedAction{arguments[0].toInt()};
    return std::nullopt;
}

} // namespace tavrimo
