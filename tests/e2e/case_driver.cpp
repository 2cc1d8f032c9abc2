// Runs the application over a data folder in a process of its own and solves the clinical case with
// the most questions of the current course, so a test can kill it right after:
//   e2e_case_driver <data folder> <server host> <ca file> <plan> <stop>
// The plan has one letter per question, "r" for a right and "w" for a wrong answer. With the stop
// "answered" the driver prints "answered" once the last answer has been taken; with "results" it goes
// on to the results and prints "results" once they show. Then it runs on until it is killed.
#include "app/routing/app_router.h"
#include "app/services/app_services.h"
#include "app/startup/my_app.h"
#include "app_session.h"
#include "common/async/run_detached.h"
#include "common/reactive/first_value.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "driver_application.h"
#include "multicases/data/multi_cases_repository.h"
#include "multicases/screens/case/multi_case_exam_cubit.h"
#include "multicases/screens/case/multi_case_results_cubit.h"
#include "multicases/screens/case/multi_case_select_mode_cubit.h"
#include "support/await.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

namespace {

using namespace tavrimo;

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int answerOf(const MultiCaseExamQuestion &question, bool right)
{
    const auto found = std::find_if(question.answers.begin(), question.answers.end(),
                                    [right](const MultiCaseExamAnswer &answer) { return answer.isCorrect == right; });
    return found == question.answers.end() ? 0 : found->id;
}

void run(e2e::AppSession &session, const QStringList &arguments)
{
    session.start();
    session.waitForPage(QStringLiteral("HomePageView"));
    const std::optional<CourseId> course =
        testing_support::await(firstValue(session.services().courseUserDataRepository().defaultCourseId()));
    if (!course)
        throw std::runtime_error("no current course");
    std::optional<MultiCaseList> cases;
    e2e::waitUntil(
        [&] {
            cases = session.services().multiCasesRepository().getMultiCases(*course);
            return cases && *cases && !(*cases)->empty();
        },
        QStringLiteral("the course's cases in memory"));
    const MultiCaseInfo theCase =
        *std::max_element((*cases)->begin(), (*cases)->end(), [](const MultiCaseInfo &a, const MultiCaseInfo &b) {
            return a.questions.size() < b.questions.size();
        });
    say("case " + theCase.id.id.toUtf8());

    runDetached(
        [](AppRouter &router, MultiCaseInfo opened) -> QCoro::Task<> {
            auto pushing = router.push(QStringLiteral("/multicase_select_mode_dialog"), QVariant::fromValue(opened));
            co_await std::move(pushing);
        }(session.app().appRouter(), theCase),
        QStringLiteral("the mode choice"));
    session.holderOn<MultiCaseSelectModeCubit>(session.waitForPage(QStringLiteral("MultiCaseSelectModeDialog")))
        .openExam();
    auto &exam = session.holderOn<MultiCaseExamCubit>(session.waitForPage(QStringLiteral("MultiCaseExamPage")));

    const QString plan = arguments.at(4);
    for (const QChar step : plan) {
        const std::optional<MultiCaseExamQuestion> question = exam.state().exam.currentQuestion;
        if (!question)
            throw std::runtime_error("the plan is longer than the case");
        exam.toggleAnswer(answerOf(*question, step == u'r'));
        testing_support::await(exam.answerQuestion(question->id));
    }
    if (arguments.at(5) == QLatin1String("answered")) {
        say("answered");
        return;
    }
    exam.next();
    auto &results =
        session.holderOn<MultiCaseResultsCubit>(session.waitForPage(QStringLiteral("MultiCaseResultsPage")));
    e2e::waitUntil([&] { return results.kind() == QLatin1String("data"); }, QStringLiteral("the results"));
    say("results");
}

} // namespace

int main(int argc, char **argv)
{
    e2e::DriverApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 6 || arguments.at(4).isEmpty()) {
        std::fputs("usage: e2e_case_driver <data folder> <server host> <ca file> <plan> <answered|results>\n", stderr);
        return 2;
    }
    e2e::AppSession session({arguments.at(1), arguments.at(2), arguments.at(3)});
    try {
        run(session, arguments);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "e2e_case_driver: %s\n", error.what());
        return 1;
    }
    return QGuiApplication::exec();
}
