/*
 * Packs a dialog's choice into one QVariant and pops the route with it. Every public method ends
 * in closeWith, the single place that decides whether the route may still close.
 */
#include "quiz/screens/dialogs/quiz_route_closer.h"

#include "components/navigation/navigator.h"

namespace tavrimo {

QuizRouteCloser::QuizRouteCloser(Navigator &navigator, Route &route)
    : QObject(&route),
      m_navigator(navigator),
      m_route(route)
{
}

void QuizRouteCloser::close()
{
    closeWith({});
}

void QuizRouteCloser::answer(bool answer)
{
    closeWith(answer);
}

void QuizRouteCloser::chooseExam(bool byRanges, bool bySections)
{
    closeWith(QVariantMap{{QStringLiteral("byRanges"), byRanges}, {QStringLiteral("bySections"), bySections}});
}

void QuizRouteCloser::chooseDuration(qint64 milliseconds)
{
    closeWith(QVariant::fromValue(milliseconds));
}

void QuizRouteCloser::chooseCount(int count)
{
    closeWith(count);
}

void QuizRouteCloser::closeWith(const QVariant &result)
{
    // A leaving route can still be on top, so being on top is not enough and popping is tested
    // too.
    if (m_navigator.top() != &m_route || m_route.popping())
        return;
    m_navigator.pop(result);
}

} // namespace tavrimo

#include "moc_quiz_route_closer.cpp"
