/*
 * Converts case descriptions and exam states into what the screens show, in two steps: first typed
 * view models, then the variant maps that QML reads. The functions keep no state of their own, and
 * the text rules for line breaks and results are shared by the exam and learning screens.
 */
#include "multicases/screens/case/multi_case_view_models.h"

#include <QRegularExpression>
#include <array>

namespace tavrimo {

std::vector<MultiCaseDescriptionViewModel> descriptionSectionsOf(const MultiCaseDescription &description)
{
    // The order here is the order on screen.
    const std::array<MultiCaseDescriptionViewModel, 5> texts{{
        {QStringLiteral("Ситуация"), description.situation},
        {QStringLiteral("Жалобы"), description.complaints},
        {QStringLiteral("Анамнез заболевания"), description.historyOfDisease},
        {QStringLiteral("Анамнез жизни"), description.historyOfLife},
        {QStringLiteral("Объективный статус"), description.status},
    }};
    std::vector<MultiCaseDescriptionViewModel> sections;
    for (const MultiCaseDescriptionViewModel &section : texts) {
        // An empty fixed section is left out together with its title; the additional ones below
        // are added as they are.
        if (!section.text.isEmpty())
            sections.push_back(section);
    }
    for (const MultiCaseAdditionalDescription &additional : description.additionalConditions)
        sections.push_back({additional.title, additional.text});
    return sections;
}

std::optional<MultiCaseResultText> resultTextOf(const std::optional<QString> &text)
{
    // Text of nothing but whitespace counts as no result.
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    // The first line break splits heading from body: "A\nB\nC" gives "A" and "B\nC". The search
    // runs on the untrimmed text, so "\nB" gives an empty heading and the body "B".
    const qsizetype lineBreak = text->indexOf(u'\n');
    if (lineBreak < 0)
        return MultiCaseResultText{text->trimmed(), QString()};
    return MultiCaseResultText{text->left(lineBreak).trimmed(), text->mid(lineBreak + 1).trimmed()};
}

QString withoutLineBreaks(QString text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]"));
    // Breaks are removed and not replaced by a space, so "a\r\nb" becomes "ab". The parameter is
    // the function's own copy, so the caller's text stays as it was.
    return text.remove(lineBreaks);
}

namespace {

// A null set marks the question as still open. An empty set is not the same: it gives an answered
// card with nothing chosen.
MultiCaseQuestionViewModel cardOf(const MultiCaseExamQuestion &question, const QSet<int> *selected)
{
    MultiCaseQuestionViewModel card;
    card.number = question.id;
    card.question = withoutLineBreaks(question.question);
    card.isMultiSelect = question.isMultiSelect;
    card.isAnswered = selected != nullptr;
    for (const MultiCaseExamAnswer &answer : question.answers) {
        const bool chosen = selected && selected->contains(answer.id);
        card.answers.push_back({answer.id, answer.text, answerStateOf(card.isAnswered, chosen, answer.isCorrect)});
    }
    // The result is withheld until the question is answered, so an open card does not give it
    // away.
    if (card.isAnswered)
        card.result = resultTextOf(question.result);
    return card;
}

} // namespace

// Answered cards keep their order and the open question goes last. The exam holder's card count
// and shown index rely on this order and on there being at most one open card.
std::vector<MultiCaseQuestionViewModel> questionViewModelsOf(const MultiCaseExamCurrentState &exam)
{
    std::vector<MultiCaseQuestionViewModel> cards;
    cards.reserve(exam.answered.size() + 1);
    for (const MultiCaseExamAnsweredQuestion &answered : exam.answered)
        cards.push_back(cardOf(answered.question, &answered.selectedIds));
    if (exam.currentQuestion)
        cards.push_back(cardOf(*exam.currentQuestion, nullptr));
    return cards;
}

QVariantList descriptionSectionsForView(const MultiCaseDescription &description)
{
    QVariantList sections;
    for (const MultiCaseDescriptionViewModel &section : descriptionSectionsOf(description))
        sections.append(QVariantMap{{QStringLiteral("title"), section.title}, {QStringLiteral("text"), section.text}});
    return sections;
}

// The keys must match the role names the exam holder gives to its card model.
QVariantMap questionCardForView(const MultiCaseQuestionViewModel &card)
{
    QVariantList answers;
    for (const MultiCaseAnswerViewModel &answer : card.answers)
        answers.append(QVariantMap{{QStringLiteral("id"), answer.id},
                                   {QStringLiteral("text"), answer.text},
                                   {QStringLiteral("state"), answerStateName(answer.state)}});
    // The maps hold the same keys with or without a result; hasResult tells a missing one from one
    // with an empty body.
    return {{QStringLiteral("number"), card.number},
            {QStringLiteral("question"), card.question},
            {QStringLiteral("answers"), answers},
            {QStringLiteral("isMultiSelect"), card.isMultiSelect},
            {QStringLiteral("isAnswered"), card.isAnswered},
            {QStringLiteral("hasResult"), card.result.has_value()},
            {QStringLiteral("resultHeading"), card.result ? card.result->heading : QString()},
            {QStringLiteral("resultBody"), card.result ? card.result->body : QString()}};
}

} // namespace tavrimo
