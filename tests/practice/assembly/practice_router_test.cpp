/*
 * Checks which pages the practice router opens, closes and replaces, by reading the navigator's
 * page names after a call. The fixture first leaves /home alone on the stack, so an expected list
 * shows what the call under test did. Calls that lead to an answer return a task, which the tests
 * await after popping the page.
 */
#include "app/routing/navigation_fixture.h"
#include "practice/assembly/practice_router_impl.h"

#include "support/await.h"
#include "support/quiz_dialogs.h"

namespace practice_router_test {

using namespace navigation_testing;
using testing_support::await;

class PracticeRouterTest : public NavigationFixture {
protected:
    PracticeRouterTest()
    {
        // The initial route is swapped for /home, so the expected lists below do not depend on
        // where the app starts.
        router.openInitialRoute();
        router.replaceRoot(QStringLiteral("/home"));
    }

    // Initialised before the constructor body above opens a route; the base class part is already
    // built by then.
    tavrimo::PracticeRouterImpl practice{router, testing_support::quizDialogsOver(router)};
};

TEST_F(PracticeRouterTest, TheQuizOpensOverTheReviewItReplacesAndNeverTwice)
{
    router.push(QStringLiteral("/practice/detailed_quiz_results"));
    practice.openPracticeQuiz();
    EXPECT_EQ(navigatorNames(), (QStringList{"/home", "/practice/quiz"})) << "the review is closed first";

    practice.openPracticeQuiz();
    EXPECT_EQ(navigatorNames(), (QStringList{"/home", "/practice/quiz"})) << "one quiz page is enough";
}

TEST_F(PracticeRouterTest, TheResultsReplaceTheQuizPage)
{
    practice.openPracticeQuiz();
    // The task is held while its page is open and awaited only after back() has closed that page.
    auto showing = practice.openQuizResults();
    EXPECT_EQ(navigatorNames(), (QStringList{"/home", "/practice/quiz_result"}));
    router.back();
    await(std::move(showing));
    EXPECT_EQ(navigatorNames(), (QStringList{"/home"}));
}

TEST_F(PracticeRouterTest, TheFinishConfirmationGetsBothCountsAndOnlyTrueConfirms)
{
    // An empty QVariant stands for a page closed without a choice and must count as a refusal,
    // just as false does.
    const std::vector<std::pair<QVariant, bool>> answers{{true, true}, {false, false}, {QVariant(), false}};
    for (const auto &[popped, expected] : answers) {
        auto asked = practice.confirmQuizFinish(3, 5);
        const QVariantMap input = builtWith.value(QStringLiteral("/finish_exam_confirmation")).toMap();
        EXPECT_EQ(input.value(QStringLiteral("answeredCount")).toInt(), 3);
        EXPECT_EQ(input.value(QStringLiteral("questionsCount")).toInt(), 5);
        router.back(popped);
        EXPECT_EQ(await(std::move(asked)), expected);
    }
}

} // namespace practice_router_test
