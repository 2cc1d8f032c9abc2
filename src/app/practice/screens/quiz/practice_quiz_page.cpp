/*
 * Presents the cubit's view state to QML as two row lists, one of question pages and one of
 * question numbers. Each state change runs show, which rebuilds the rows through the widget
 * factory, updates the models and then emits changed. Calls from QML go back to the cubit, and the
 * page changes only when the cubit reports a new state.
 */
#include "practice/screens/quiz/practice_quiz_page.h"

#include "common/async/run_detached.h"

#include <algorithm>

namespace tavrimo {

namespace {

// A verdict wins over the current mark: a current question already answered wrongly gets "wrong",
// not "current". The separate "current" role in the numbers rows still tells which one is current.
QString borderOf(const PracticeQuizStatus &status, int index)
{
    const auto answered = std::find_if(status.answered.cbegin(), status.answered.cend(),
                                       [index](const PracticeQuizAnsweredQuestion &q) { return q.index == index; });
    if (answered != status.answered.cend())
        return answered->isCorrect ? QStringLiteral("correct") : QStringLiteral("wrong");
    return status.currentIndex == index ? QStringLiteral("current") : QStringLiteral("none");
}

} // namespace

PracticeQuizPage::PracticeQuizPage(PracticeQuizCubit *cubit, PracticeQuestionWidgetFactory factory,
                                   bool withoutQuestions, QObject *parent)
    : QObject(parent),
      m_cubit(cubit),
      m_factory(std::move(factory)),
      m_withoutQuestions(withoutQuestions)
{
    connect(m_cubit, &StateHolderBase::stateChanged, this, &PracticeQuizPage::show);
    // Fills the models from the state the cubit already has, without waiting for its first change.
    show();
}

// Differs from currentIndex: the page is set whenever there are cells, the index only while the
// quiz has a current question.
int PracticeQuizPage::currentPage() const
{
    return m_cubit->state().currentPage.value_or(-1);
}

int PracticeQuizPage::currentIndex() const
{
    return m_cubit->state().status->currentIndex.value_or(-1);
}

void PracticeQuizPage::show()
{
    const PracticeQuizViewState &state = m_cubit->state();
    QList<QVariantMap> pages;
    for (const PracticeQuestionViewState &cell : state.cells) {
        // A kind without a builder still gets a row, with an empty view, so row positions keep
        // matching the cell indexes that gesture receives.
        const PracticeQuestionView view = m_factory.build(cell);
        pages.append({{QStringLiteral("key"), questionOf(cell)->id},
                      {QStringLiteral("view"), view.view},
                      {QStringLiteral("properties"), view.properties}});
    }
    QList<QVariantMap> numbers;
    for (int i = 0; i < state.status->questionsCount; ++i) {
        numbers.append({{QStringLiteral("number"), i + 1},
                        {QStringLiteral("border"), borderOf(*state.status, i)},
                        {QStringLiteral("current"), state.status->currentIndex == i}});
    }
    m_pages.update(pages);
    m_numbers.update(numbers);
    // Emitted after both models are updated, so QML rereading currentPage finds the matching rows
    // in place.
    emit changed();
}

void PracticeQuizPage::gesture(int page, const QString &name, const QVariantList &arguments)
{
    const QList<PracticeQuestionViewState> &cells = m_cubit->state().cells;
    // The index comes from QML, so a page outside the current cells is ignored before anything is
    // selected.
    if (page < 0 || page >= cells.size())
        return;
    // The edits go to the current question: the page shown becomes it first.
    if (page != currentIndex())
        select(page);
    // A gesture the builder does not recognise yields no action, though the page has already been
    // selected by then.
    if (std::optional<PracticeQuestionAction> action = m_factory.action(cells[page], name, arguments))
        m_cubit->onQuestionAction(*action);
}

void PracticeQuizPage::select(int index)
{
    m_cubit->onSelectQuestion(index);
}

void PracticeQuizPage::submit()
{
    // The coroutine is detached, so the call can return to QML before the submit has finished.
    runDetached(m_cubit->onSubmit(), QStringLiteral("practice submit"));
}

void PracticeQuizPage::next()
{
    runDetached(m_cubit->onNextQuestion(), QStringLiteral("practice next question"));
}

void PracticeQuizPage::closePage()
{
    runDetached(m_cubit->onClosePage(), QStringLiteral("practice quiz exit"));
}

} // namespace tavrimo

#include "moc_practice_quiz_page.cpp"
