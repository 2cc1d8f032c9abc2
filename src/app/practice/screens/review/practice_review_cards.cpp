/*
 * Builds the cards of the answer review as maps for QML. First the questions are numbered and
 * paired with their progress; then, for one such pair, the concrete class of the question selects
 * a builder that makes the lines of the right answer and of the user's answer. The user's list
 * stays empty when nothing was chosen. It reaches the card only if the question counts as a
 * mistake, which is why the builders need not care how a rightly answered question would look.
 */
#include "practice/screens/review/practice_review_cards.h"

#include <algorithm>

namespace tavrimo {

namespace {

// Fills the gaps of a partly given answer, and also the right side of a pair for which the
// question names no partner.
const QString kNoAnswer = QStringLiteral("Ответ не выбран");

// Returns the text of the first answer with this id. An unknown id is shown as its number, so 7
// without an answer gives "7" and the line is not blank.
QString textOf(const QList<PracticeQuizAnswer> &answers, int id)
{
    for (const PracticeQuizAnswer &answer : answers) {
        if (answer.id == id)
            return answer.text;
    }
    return QString::number(id);
}

QVariantMap line(const QString &text, bool right, bool filled)
{
    return {{QStringLiteral("text"), text},
            {QStringLiteral("state"), right ? QStringLiteral("right") : QStringLiteral("wrong")},
            {QStringLiteral("filled"), filled}};
}

// An entry of the right answer: never filled.
QVariantMap rightLine(const QString &text)
{
    return line(text, true, false);
}

// An entry of the user's answer: filled with its state's tint.
QVariantMap userLine(const QString &text, bool right)
{
    return line(text, right, true);
}

// Takes the state and filled entries from line() and replaces the single text by two sides. The
// text key is removed, not left empty, so a pair has no such key at all.
QVariantMap pairLine(const QString &left, const QString &right, bool isRight, bool filled)
{
    QVariantMap out = line(QString(), isRight, filled);
    out.remove(QStringLiteral("text"));
    out.insert(QStringLiteral("left"), left);
    out.insert(QStringLiteral("right"), right);
    return out;
}

struct Lines {
    QVariantList right;
    // Empty: the user gave no answer.
    QVariantList user;
};

Lines singleChoiceLines(const SingleChoicePracticeQuizQuestion &question, const SingleChoiceQuestionProgress *progress)
{
    Lines lines;
    lines.right.append(rightLine(textOf(question.answers, question.correctAnswerId)));
    // Whatever was chosen is shown as wrong: the part is shown only for a question not answered rightly.
    if (progress && progress->selectedAnswerId)
        lines.user.append(userLine(textOf(question.answers, *progress->selectedAnswerId), false));
    return lines;
}

// Both lists follow the order of the question's answers, not the order of choosing. With 1 and 3
// correct and 1 and 2 chosen, the right lines are 1 and 3, and the user's lines are 1 as right and
// 2 as wrong; the missed 3 appears only among the right lines.
Lines multiChoiceLines(const MultiChoicePracticeQuizQuestion &question, const MultiChoiceQuestionProgress *progress)
{
    Lines lines;
    for (const PracticeQuizAnswer &answer : question.answers) {
        const bool right = question.correctAnswerIds.contains(answer.id);
        if (right)
            lines.right.append(rightLine(answer.text));
        if (progress && progress->selectedAnswerIds.contains(answer.id))
            lines.user.append(userLine(answer.text, right));
    }
    return lines;
}

Lines orderingLines(const OrderingPracticeQuizQuestion &question, const OrderingQuestionProgress *progress)
{
    Lines lines;
    // The answer text is inserted last, so a percent sign with a digit inside it is not taken for
    // a placeholder.
    for (qsizetype i = 0; i < question.correctOrderIds.size(); ++i)
        lines.right.append(
            rightLine(QStringLiteral("%1. %2").arg(i + 1).arg(textOf(question.answers, question.correctOrderIds[i]))));
    if (!progress)
        return lines;
    const QList<std::optional<int>> &placed = progress->slotAnswerIds;
    // Slots may exist and all be empty. That counts as no answer; otherwise the card would show a
    // row of kNoAnswer lines.
    if (std::none_of(placed.cbegin(), placed.cend(), [](const auto &slot) { return slot.has_value(); }))
        return lines;
    // Each slot is judged by its own position. For the correct order 3, 1, 2 and the slots 3,
    // empty, 1, the first is right and the other two are wrong, the empty one with the kNoAnswer
    // text. The size check keeps a surplus slot from reading past the correct order and makes it
    // wrong.
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const bool right =
            placed[i] && i < question.correctOrderIds.size() && *placed[i] == question.correctOrderIds[i];
        lines.user.append(userLine(placed[i] ? textOf(question.answers, *placed[i]) : kNoAnswer, right));
    }
    return lines;
}

Lines matchPairsLines(const MatchPairsPracticeQuizQuestion &question, const MatchPairsQuestionProgress *progress)
{
    // Gives nothing for a left item that the question has no pair for.
    const auto correctFor = [&question](int leftId) -> std::optional<int> {
        for (const PracticeMatchPair &pair : question.correctRightByLeftId) {
            if (pair.leftId == leftId)
                return pair.rightId;
        }
        return std::nullopt;
    };
    Lines lines;
    for (const PracticeQuizAnswer &left : question.leftItems) {
        const std::optional<int> correct = correctFor(left.id);
        lines.right.append(
            pairLine(left.text, correct ? textOf(question.rightItems, *correct) : kNoAnswer, true, false));
    }
    if (!progress)
        return lines;
    const auto &chosen = progress->selectedRightByLeftId;
    // An entry may be there without a chosen partner, so the values are tested and not just the
    // number of entries.
    if (std::none_of(chosen.cbegin(), chosen.cend(), [](const auto &entry) { return entry.second.has_value(); }))
        return lines;
    // Goes through the left items as the loop above does, so row n of both lists is about the same
    // item.
    for (const PracticeQuizAnswer &left : question.leftItems) {
        const std::optional<int> partner = progress->rightFor(left.id);
        // The partner is tested first because two empty optionals compare equal: an unmatched item
        // without a correct pair would otherwise count as right.
        const bool right = partner && partner == correctFor(left.id);
        lines.user.append(
            pairLine(left.text, partner ? textOf(question.rightItems, *partner) : kNoAnswer, right, true));
    }
    return lines;
}

// The part of a card that depends on the question's kind.
struct CardParts {
    Lines lines;
    QString titleSuffix;
    bool pairs = false;
    // Between the right answer and the user's.
    int userGap = 12;
};

// Tries the known question classes in turn. If the progress is null or belongs to another kind of
// question, the cast gives null and the builder treats it as no answer. An unknown question class
// gives a card without lines, with the default gap.
CardParts cardParts(const PracticeDetailedResultQuestionState &state)
{
    const PracticeQuizQuestion *question = state.question.get();
    const PracticeQuestionProgress *progress = state.progress.get();
    if (const auto *single = dynamic_cast<const SingleChoicePracticeQuizQuestion *>(question))
        return {
            singleChoiceLines(*single, dynamic_cast<const SingleChoiceQuestionProgress *>(progress)), {}, false, 16};
    if (const auto *multi = dynamic_cast<const MultiChoicePracticeQuizQuestion *>(question))
        return {multiChoiceLines(*multi, dynamic_cast<const MultiChoiceQuestionProgress *>(progress)),
                QStringLiteral(" (выберите %1)").arg(multi->correctAnswerIds.size())};
    if (const auto *ordering = dynamic_cast<const OrderingPracticeQuizQuestion *>(question))
        return {orderingLines(*ordering, dynamic_cast<const OrderingQuestionProgress *>(progress))};
    if (const auto *pairs = dynamic_cast<const MatchPairsPracticeQuizQuestion *>(question))
        return {matchPairsLines(*pairs, dynamic_cast<const MatchPairsQuestionProgress *>(progress)), {}, true};
    return {};
}

} // namespace

// The number is the place in the list, while the progress is looked up by the question's own id.
// Content and session must both be set.
QList<PracticeDetailedResultQuestionState> practiceReviewQuestions(const PracticeQuizCompletedState &quiz)
{
    QList<PracticeDetailedResultQuestionState> questions;
    for (qsizetype i = 0; i < quiz.content->questions.size(); ++i) {
        const PracticeQuizQuestionPtr &question = quiz.content->questions[i];
        questions.append({int(i + 1), question, quiz.session->progressFor(question->id)});
    }
    return questions;
}

// The suffix is appended after the placeholders are filled. The third question, with two correct
// choices, gets its number, its text and then "(выберите 2)".
QVariantMap practiceReviewCard(const PracticeDetailedResultQuestionState &state)
{
    const CardParts parts = cardParts(state);
    return {{QStringLiteral("number"), state.number},
            {QStringLiteral("title"),
             QStringLiteral("%1. %2").arg(state.number).arg(state.question->text) + parts.titleSuffix},
            {QStringLiteral("pairs"), parts.pairs},
            {QStringLiteral("rightLines"), parts.lines.right},
            {QStringLiteral("showsUserAnswer"), state.isMistake()},
            {QStringLiteral("userLines"), state.isMistake() ? parts.lines.user : QVariantList()},
            {QStringLiteral("userGap"), parts.userGap}};
}

} // namespace tavrimo
