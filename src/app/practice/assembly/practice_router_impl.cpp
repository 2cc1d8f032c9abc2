/*
 * Turns the practice feature's navigation requests into pushes, pops and replacements on the
 * application's router. Pages and hint dialogs end in a task that finishes when the router's own
 * task does, while questions to the user end in a bool read from the value the dialog was popped
 * with. The quiz's exit and finish questions bypass the router and go through the openers given at
 * construction, but their answers are read by the same rule.
 */
#include "practice/assembly/practice_router_impl.h"

#include "app/routing/app_router.h"
#include "practice/assembly/practice_route_names.h"

namespace tavrimo {

namespace routes = practice_routes;

namespace {

// True only when the dialog is popped with true.
QCoro::Task<bool> poppedWithTrue(QCoro::Task<QVariant> asking)
{
    const QVariant result = co_await std::move(asking);
    // The type is checked first because QVariant converts freely: a popped 1 or a non-empty text
    // would also read as true. An empty result, as from a dialog closed without an answer, gives
    // false.
    co_return result.typeId() == QMetaType::Bool &&result.toBool();
}

} // namespace

PracticeRouterImpl::PracticeRouterImpl(AppRouter &router, QuizDialogs quizDialogs)
    : m_router(router),
      m_quizDialogs(std::move(quizDialogs))
{
}

// Drops whatever the page was popped with. Both parameters are taken by value so that they live in
// the coroutine's frame: callers pass temporaries and return the task without awaiting it.
QCoro::Task<> PracticeRouterImpl::pushAndWait(QString name, QVariant arguments)
{
    auto pushed = m_router.push(std::move(name), std::move(arguments));
    co_await std::move(pushed);
}

QCoro::Task<bool> PracticeRouterImpl::ask(QString name, QVariant arguments)
{
    return poppedWithTrue(m_router.push(std::move(name), std::move(arguments)));
}

QCoro::Task<> PracticeRouterImpl::openStation(int stationId)
{
    return pushAndWait(routes::station, stationId);
}

void PracticeRouterImpl::openPracticeQuiz()
{
    // Done before looking for the quiz page, so the detailed results are asked to close in both
    // cases, whether a quiz page is found below or a new one is pushed.
    m_router.popNamed(routes::detailedQuizResults);
    // The quiz page shows whatever quiz the holder has: one page is enough.
    if (m_router.popUntilNamed(routes::quiz))
        return;
    m_router.push(routes::quiz);
}

void PracticeRouterImpl::openPracticeQuizWithoutQuestions()
{
    // Unlike openPracticeQuiz, this pushes a new quiz page without looking for an open one, since
    // the argument has to reach the page as it opens.
    m_router.popNamed(routes::detailedQuizResults);
    m_router.push(routes::quiz, QVariantMap{{routes::quizWithoutQuestions, true}});
}

QCoro::Task<> PracticeRouterImpl::openQuizResults()
{
    // Takes the place of the current page instead of covering it, so the caller's page must be on
    // top when this is called.
    auto replaced = m_router.replaceCurrent(routes::quizResult);
    co_await std::move(replaced);
}

QCoro::Task<> PracticeRouterImpl::openDetailedQuizResults()
{
    auto replaced = m_router.replaceCurrent(routes::detailedQuizResults);
    co_await std::move(replaced);
}

QCoro::Task<> PracticeRouterImpl::openDocumentViewer(PracticeDocumentKind kind, QString title, QString url)
{
    // The kind travels as its int value, so the reader of the map has to convert it back to the
    // enum.
    const QVariantMap arguments{
        {QStringLiteral("url"), url}, {QStringLiteral("title"), title}, {QStringLiteral("kind"), int(kind)}};
    return pushAndWait(routes::documentViewer, arguments);
}

QCoro::Task<> PracticeRouterImpl::openArticlesViewer(QString title, QString url)
{
    const QVariantMap arguments{{QStringLiteral("url"), url}, {QStringLiteral("title"), title}};
    return pushAndWait(routes::articlesViewer, arguments);
}

QCoro::Task<> PracticeRouterImpl::showOfficialDocumentHintDialog()
{
    return pushAndWait(routes::officialDocumentHintDialog);
}

QCoro::Task<> PracticeRouterImpl::showTavrimoPreparationHintDialog()
{
    return pushAndWait(routes::preparationHintDialog);
}

QCoro::Task<bool> PracticeRouterImpl::confirmExternalLink()
{
    return ask(routes::externalLinkConfirmDialog);
}

void PracticeRouterImpl::closePage()
{
    m_router.back();
}

QCoro::Task<bool> PracticeRouterImpl::confirmQuizExit()
{
    return poppedWithTrue(m_quizDialogs.confirmExit({}));
}

QCoro::Task<bool> PracticeRouterImpl::confirmQuizFinish(int answeredCount, int questionsCount)
{
    // The opener receives the two counts under these text keys, for example 7 and 10 when 7 of 10
    // questions are answered.
    const QVariantMap input{{QStringLiteral("answeredCount"), answeredCount},
                            {QStringLiteral("questionsCount"), questionsCount}};
    return poppedWithTrue(m_quizDialogs.confirmFinish(input));
}

} // namespace tavrimo
