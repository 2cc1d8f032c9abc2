/*
 * Builds the factories of the two results pages. Both closures share one router and one copy of
 * the assembly, which live until the last closure is gone. Opening a page creates its cubit as a
 * child of the route and hands it to the QML view as "cubit".
 */
#include "quiz/assembly/result_pages.h"

#include "quiz/assembly/quiz_assembly.h"
#include "quiz/router/quiz_route_names.h"
#include "quiz/screens/results/detailed_results_cubit.h"
#include "quiz/screens/results/quiz_results_cubit.h"

namespace tavrimo {

namespace {

const QUrl resultsView(QStringLiteral("qrc:/Tavrimo/Quiz/screens/results/QuizResultsPage.qml"));
const QUrl detailedResultsView(QStringLiteral("qrc:/Tavrimo/Quiz/screens/results/DetailedResultsPage.qml"));

} // namespace

std::vector<QuizPageFactory> quizResultPages(Navigator &navigator, QuizResultsRouterImpl::RouteFactory routes,
                                             const QuizAssembly &assembly)
{
    // `routes` is moved into this single router, so both pages navigate through the same object.
    auto router = std::make_shared<QuizResultsRouterImpl>(navigator, std::move(routes));
    // The pages outlive the caller's assembly: they keep their own copy.
    auto shared = std::make_shared<const QuizAssembly>(assembly);
    std::vector<QuizPageFactory> pages;
    // The route argument is left unnamed because the page takes its data from the cubit, in line
    // with the route table, which marks it ignored.
    pages.push_back({quiz_routes::results, [router, shared](const QVariant &, Route &route) {
                         QuizResultsCubit *cubit = shared->createQuizResultsCubit(router, &route);
                         return Page{resultsView, {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}}};
                     }});
    pages.push_back({quiz_routes::detailedResults, [router, shared](const QVariant &, Route &route) {
                         DetailedResultsCubit *cubit = shared->createDetailedResultsCubit(router, &route);
                         return Page{detailedResultsView, {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}}};
                     }});
    return pages;
}

} // namespace tavrimo
