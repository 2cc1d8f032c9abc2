/*
 * Plays one training from choosing a course to its results with three known wrong answers, then
 * follows those answers into each place that reads them: the chart, the mistakes and frequencies
 * repositories, the block page and the mistakes mode. The set of wrong ids that answerAll returns
 * is the yardstick for both the stored mistakes and the questions offered at the end. The steps
 * share one session and build on each other, so their order matters: the hidden blocks view is
 * watched from before the first answer until going back uncovers it.
 */
#include "e2e_fixture.h"

#include "app/services/app_services.h"
#include "common/reactive/first_value.h"
#include "components/navigation/navigator.h"
#include "courses/screens/packs/learn_questions_cubit.h"
#include "courses/screens/training/training_ranges_large_cubit.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/frequencies_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"
#include "quiz/screens/quiz/questions_pager_cubit.h"
#include "quiz/screens/results/quiz_results_cubit.h"
#include "quiz/screens/sheets/choice_mistakes_questions_count_cubit.h"
#include "support/await.h"

#include <QSignalSpy>

using testing_support::await;

namespace e2e {
namespace {

using namespace tavrimo;

// Has to be the id of the course picked below by its title: the running quiz is checked against
// it, and the progress is read from the repositories under it.
const CourseId kCardiology{QStringLiteral("cardiology")};

// The positions in the block's training answered wrongly.
const QSet<int> kWrongPositions{1, 6, 13};

using FirstTrainingTest = EndToEndTest;

TEST_F(FirstTrainingTest, ANewUserTrainsABlockAndTheMistakesModeOffersExactlyItsWrongAnswers)
{
    AppSession session(options());
    session.start();
    pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    Route &home = session.waitForPage(QStringLiteral("HomePageView"));

    // The second block: questions 101 to 120.
    const QList<RangeQuestionsPackPtr> blocks =
        await(session.services().questionsRepository().loadRangeQuestionPacks());
    // Both sizes are asserted, not expected, because the lines after them depend on them: at(1)
    // needs a second block, and wrong position 13 needs at least 14 questions.
    ASSERT_EQ(blocks.size(), 2);
    const RangeQuestionsPackPtr block = blocks.at(1);
    ASSERT_EQ(block->questions().size(), 20);
    trainBlock(session, block->start());

    QuestionsPagerCubit &pager = waitForQuizPager(session);
    // The Тесты tab lies hidden under the block page and the quiz, once they have slid over it: its blocks follow
    // every answer, but their cards wait until the tab is in sight again.
    waitUntil([&] { return home.hidden(); }, QStringLiteral("the home page hidden"));
    auto &blocksView = session.waitForHolderInPage<TrainingRangesLargeCubit>(home, QStringLiteral("the blocks view"));
    // Both spies start before the first answer, so they cover the whole quiz. latestStateChanged
    // has to fire while the tab is hidden; stateChanged has to stay silent until the tab is back
    // in sight.
    QSignalSpy blocksChanged(&blocksView, &StateHolderBase::latestStateChanged);
    QSignalSpy blocksShown(&blocksView, &StateHolderBase::stateChanged);
    // A copy taken before any answer, so the checks on the course and the question order don't
    // depend on how the quiz moves on.
    const QuizStateInProgress started = runningQuiz(session);
    EXPECT_EQ(started.courseId, kCardiology);
    QList<QuestionId> asked;
    for (const ExamQuestion &question : started.examQuestions)
        asked.append(question.question.id());
    // Lists, not sets, so that the comparison covers the order as well as the ids.
    QList<QuestionId> inBlock;
    for (const Question &question : block->questions())
        inBlock.append(question.id());
    EXPECT_EQ(asked, inBlock) << "a block's training asks its questions in their order";

    const QSet<QuestionId> wrong = answerAll(session, pager, kWrongPositions);

    auto &results = session.holderOn<QuizResultsCubit>(session.waitForPage(QStringLiteral("QuizResultsPage")));
    waitUntil([&] { return results.kind() == QLatin1String("data"); }, QStringLiteral("the results"));
    const QVariantMap chart = results.chart();
    // Three wrong out of 20 leave 17 right, and 17 * 100 / 20 = 85 percent.
    EXPECT_EQ(chart.value(QStringLiteral("completedCount")).toInt(), 17);
    EXPECT_EQ(chart.value(QStringLiteral("totalCount")).toInt(), 20);
    EXPECT_EQ(chart.value(QStringLiteral("progressPercent")).toInt(), 85);

    // What the blocks view's statistics read: the block's mistakes and how often each question was answered.
    EXPECT_EQ(await(firstValue(session.services().mistakesRepository().mistakes(kCardiology))), wrong);
    const QHash<QuestionId, int> frequencies =
        await(firstValue(session.services().frequenciesRepository().getQuestionFrequencies(kCardiology)));
    EXPECT_EQ(frequencies.size(), 20);
    for (const QuestionId &question : inBlock)
        EXPECT_EQ(frequencies.value(question), 1) << question.id;

    // Closing the results goes back to the block page, which now counts the block's mistakes.
    results.closePage();
    auto &blockPage = session.holderOn<LearnQuestionsCubit>(session.waitForPage(QStringLiteral("LearnQuestionsPage")));
    waitUntil([&] { return blockPage.mistakesQuestions() == 3; }, QStringLiteral("the block's mistakes"));
    EXPECT_GT(blocksChanged.count(), 0);
    // Has to be read before goBack: going back brings the tab into sight, and from then on
    // stateChanged is expected.
    EXPECT_EQ(blocksShown.count(), 0) << "the hidden tab's cards were made again under the quiz";
    goBack(session);
    EXPECT_GE(blocksShown.count(), 1) << "the tab takes its latest state once it is in sight";

    startMode(session, QStringLiteral("Ошибки"));
    auto &count = session.holderOn<ChoiceMistakesQuestionsCountCubit>(
        session.waitForPage(QStringLiteral("ChoiceMistakesQuestionsCountPage")));
    waitUntil([&] { return count.mistakesCount() == 3; }, QStringLiteral("the mistakes count"));
    count.onConfirm(QStringLiteral("3"));

    waitForQuizPager(session);
    // A set, since the mistakes mode is checked for which questions it offers, not for their
    // order.
    QSet<QuestionId> offered;
    for (const ExamQuestion &question : runningQuiz(session).examQuestions)
        offered.insert(question.question.id());
    EXPECT_EQ(offered, wrong);
    EXPECT_TRUE(session.qmlWarnings().isEmpty()) << session.qmlWarnings().join(u'\n').toStdString();
    // The message after << is evaluated only when the check fails, so first() isn't called on an
    // empty list.
    EXPECT_TRUE(session.crashReporter().captured.isEmpty())
        << session.crashReporter().captured.first().message.toStdString();
}

} // namespace
} // namespace e2e
