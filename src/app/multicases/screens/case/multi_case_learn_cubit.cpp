/*
 * Prepares a whole case for reading: the description sections and the questions are converted
 * once, in the constructor, and served unchanged afterwards. The favourite flag is the only part
 * of the state that changes, and it arrives from the favourites stream rather than from the toggle
 * itself. Explanations and images are handed to the navigation.
 */
#include "multicases/screens/case/multi_case_learn_cubit.h"

#include "multicases/screens/case/multi_case_view_models.h"
#include "multicases/screens/case/multi_cases_navigation.h"

namespace tavrimo {

namespace {

// The keys are what the view reads, as listed at the questions property. Correct answers are maps
// because they carry an explanation; incorrect ones are plain strings.
QVariantMap learnQuestionForView(const MultiCaseQuestion &question)
{
    QVariantList correct;
    for (const MultiCaseCorrectAnswer &answer : question.correctAnswers)
        correct.append(QVariantMap{{QStringLiteral("answer"), answer.answer},
                                   {QStringLiteral("explanation"), answer.explanation}});
    // Without a result the heading and body are empty strings, so the view tells the cases apart
    // by hasResult.
    const std::optional<MultiCaseResultText> result = resultTextOf(question.result);
    return {
        {QStringLiteral("id"), question.id},
        {QStringLiteral("question"), withoutLineBreaks(question.question)},
        {QStringLiteral("correct"), correct},
        {QStringLiteral("incorrect"), QStringList(question.incorrectAnswers.begin(), question.incorrectAnswers.end())},
        {QStringLiteral("hasResult"), result.has_value()},
        {QStringLiteral("resultHeading"), result ? result->heading : QString()},
        {QStringLiteral("resultBody"), result ? result->body : QString()}};
}

} // namespace

MultiCaseLearnCubit::MultiCaseLearnCubit(MultiCaseInfo multiCase, MultiCasesFavoritesRepositoryImpl &favorites,
                                         MultiCasesNavigation &navigation, QObject *parent)
    : StateHolder(MultiCaseLearnState{}, parent),
      m_case(std::move(multiCase)),
      m_sections(descriptionSectionsForView(m_case.description)),
      m_favorite(m_case.id, favorites),
      m_navigation(navigation)
{
    // Filled before the constructor ends, since the property is CONSTANT and has no signal to
    // announce a later change.
    for (const MultiCaseQuestion &question : m_case.questions)
        m_questions.append(learnQuestionForView(question));
    m_favorite.isFavorite().listen(this, [this](const bool &isFavorite) { emitState({isFavorite}); });
}

void MultiCaseLearnCubit::toggleFavorite()
{
    m_favorite.toggle(isFavorite());
}

void MultiCaseLearnCubit::openExplanation(const QString &explanation)
{
    m_navigation.openExplanation(explanation);
}

void MultiCaseLearnCubit::openImage(const QUrl &source, const QString &heroTag)
{
    m_navigation.openImage(source, heroTag);
}

} // namespace tavrimo

#include "moc_multi_case_learn_cubit.cpp"
