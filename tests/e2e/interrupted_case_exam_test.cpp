/*
 * Checks what is still stored after a separate driver process solves a case exam and is killed at
 * a named step. The fixture first chooses the course in a session of its own, the driver then
 * works on the same data, and a fresh session reads back the best result and the medal. The two
 * tests differ in the moment of the kill: after the last answer only the best result is there,
 * after the results the medal is too.
 */
#include "e2e_fixture.h"

#include "app/services/app_services.h"
#include "common/reactive/first_value.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "support/await.h"

namespace e2e {
namespace {

using namespace tavrimo;

// What a driver killed right after a step of a case exam left in the database.
class InterruptedCaseExamTest : public EndToEndTest {
protected:
    // The session is local, so it is closed before a test starts the driver, which finds the
    // course already chosen.
    InterruptedCaseExamTest()
    {
        AppSession first(options());
        first.start();
        pickCourse(first, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    }

    // The case the driver solved, from its output.
    static MultiCaseId solvedCase(const QByteArray &output)
    {
        for (const QByteArray &line : output.split('\n')) {
            // mid(5) drops the five characters of "case ", so "case 12" gives the id "12".
            if (line.startsWith("case "))
                return {QString::fromUtf8(line.mid(5)), CourseId{QStringLiteral("cardiology")}};
        }
        // Without such a line the id stays empty, which each test asserts against before it reads
        // any progress.
        return {};
    }

    // The stop word goes to the driver as an argument and is also what runUntilKilled is given to
    // kill at.
    QByteArray solveAndKill(const QString &plan, const QByteArray &stop)
    {
        return runUntilKilled(QStringLiteral(E2E_CASE_DRIVER), {plan, QString::fromLatin1(stop)}, stop);
    }
};

// Twelve of fourteen right: gold, 12 of 14.
const QString kGoldPlan = QStringLiteral("rrrrrwrrrrrwrr");

TEST_F(InterruptedCaseExamTest, TheBestResultSurvivesAKillRightAfterTheLastAnswer)
{
    const MultiCaseId solved = solvedCase(solveAndKill(kGoldPlan, "answered"));
    ASSERT_FALSE(solved.id.isEmpty());

    AppSession restarted(options());
    restarted.start();
    MultiCasesUserProgressRepositoryImpl &progress = restarted.services().multiCasesUserProgressRepository();
    EXPECT_EQ(testing_support::await(progress.getBestExamResult(solved)), (MultiCaseExamResult{12, 14}));
    // The medal is earned when the results open.
    EXPECT_EQ(testing_support::await(firstValue(progress.getMedal(solved))), MultiCaseMedal::none);
}

TEST_F(InterruptedCaseExamTest, TheMedalShownSurvivesAKillRightAfterTheResults)
{
    const MultiCaseId solved = solvedCase(solveAndKill(kGoldPlan, "results"));
    ASSERT_FALSE(solved.id.isEmpty());

    AppSession restarted(options());
    restarted.start();
    MultiCasesUserProgressRepositoryImpl &progress = restarted.services().multiCasesUserProgressRepository();
    EXPECT_EQ(testing_support::await(firstValue(progress.getMedal(solved))), MultiCaseMedal::gold);
    EXPECT_EQ(testing_support::await(progress.getBestExamResult(solved)), (MultiCaseExamResult{12, 14}));
    EXPECT_TRUE(restarted.qmlWarnings().isEmpty()) << restarted.qmlWarnings().join(u'\n').toStdString();
}

} // namespace
} // namespace e2e
