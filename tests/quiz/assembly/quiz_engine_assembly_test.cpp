#include "fake_content.h"
#include "fake_progress.h"

#include "components/navigation/navigator.h"
#include "quiz/assembly/quiz_engine_assembly.h"
#include "quiz/domain/ports/streak_quiz_router.h"
#include "quiz/router/quiz_router_impl.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// No streak exam runs in these tests.
class NoStreakExams final : public tavrimo::StreakQuizRouter {
public:
    QCoro::Task<> showStreakQuizResult() override { co_return; }
    QCoro::Task<bool> askForStreakCorrectionWork() override { co_return false; }
};

using namespace tavrimo;
using namespace quiz_testing;
using testing_support::await;

// The start-up restore as the composition root wires it: the real saved-quiz file and quiz router
// over a navigator that shows the course's home page.
class QuizEngineAssemblyTest : public ::testing::Test {
protected:
    QuizEngineAssemblyTest()
    {
        courseQuestions = makeQuestions(course, 10);
        questions.setCourse(course, courseQuestions);
        courseUserData.current.add(course);
        navigator.push(route({QStringLiteral("/home"), {}}));
    }

    static std::unique_ptr<Route> route(const RouteSettings &settings)
    {
        return std::make_unique<Route>(Route::Kind::Push, settings, [](Route &) { return Page{}; });
    }

    QStringList names() const
    {
        QStringList out;
        for (const Route *r : navigator.stack())
            out << r->name();
        return out;
    }

    QCoro::Task<bool> startRestoring()
    {
        const auto router = std::make_shared<QuizRouterImpl>(navigator, &route, std::make_shared<NoStreakExams>());
        return engine.restoreUnfinishedQuiz(router)();
    }

    // Whether the quiz page was opened (the start waits for the whole course otherwise).
    bool restore() { return await(startRestoring()); }

    // An exam whose first question is answered; `unwritten`: that answer's progress was not written.
    void saveAnExamInProgress(bool unwritten = false)
    {
        const ExamQuestion answered{courseQuestions.at(0), 1};
        DiskCurrentQuizStateStorage saved(cacheFolder.path(), questions, courseUserData);
        saved.save(QuizStateInProgress{course,
                                       QuizTypeExam{},
                                       {answered, {courseQuestions.at(1), {}}},
                                       QuestionId{2, course},
                                       QuizTimerHasTimer{1200},
                                       QuizDuration(5000),
                                       unwritten ? QList<ExamQuestion>{answered} : QList<ExamQuestion>{}});
    }

    const CourseId course{QStringLiteral("therapy")};
    QList<Question> courseQuestions;
    QTemporaryDir cacheFolder;
    VirtualTimerSource timers;
    FakeCrashReporter crashReporter;
    FakeQuestionsRepository questions;
    FakeCourseUserDataRepository courseUserData;
    FakeFavoritesRepository favorites;
    FakeMistakesRepository mistakes;
    FakeFrequenciesRepository frequencies;
    FakeCountedAnswersRepository countedAnswers;
    FakePacksProgressRepository packsProgress;
    Navigator navigator;
    QuizEngineAssembly engine{{.cacheFolder = cacheFolder.path(),
                               .sources = {.courseUserData = courseUserData,
                                           .questions = questions,
                                           .favorites = favorites,
                                           .mistakes = mistakes,
                                           .frequencies = frequencies,
                                           .countedAnswers = countedAnswers,
                                           .packsProgress = packsProgress,
                                           .timers = timers,
                                           .crashReporter = crashReporter}}};
};

TEST_F(QuizEngineAssemblyTest, AnUnfinishedQuizIsRestoredOnTopOfTheHomePage)
{
    saveAnExamInProgress();

    restore();

    EXPECT_EQ(names(), (QStringList{"/home", "/quiz"}));
    const QuizState state = engine.quizStateRepository().currentState();
    const auto *running = std::get_if<QuizStateInProgress>(&state);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->currentQuestionId, (QuestionId{2, course}));
    EXPECT_EQ(running->quizTimer, QuizTimer(QuizTimerHasTimer{1200}));
    EXPECT_TRUE(crashReporter.captured.empty());
}

// The start-up holds its first frame until the restore ends: a message that waits for the user must not
// be part of it.
TEST_F(QuizEngineAssemblyTest, AnswersTheDiskStillRefusesAreToldOverTheRestoredQuizWithoutHoldingTheRestore)
{
    saveAnExamInProgress(true);
    frequencies.failWrites = true;

    restore();
    EXPECT_EQ(names(), (QStringList{"/home", "/quiz"})) << "the writes wait for the questions on screen";
    navigator.top()->markContentShown(); // as the quiz page's view does

    EXPECT_TRUE(QTest::qWaitFor([&] { return names().size() == 3; }));
    EXPECT_EQ(names(), (QStringList{"/home", "/quiz", "/progress_not_saved_dialog"}));
    const QuizState state = engine.quizStateRepository().currentState();
    ASSERT_TRUE(std::holds_alternative<QuizStateInProgress>(state));
    EXPECT_EQ(std::get<QuizStateInProgress>(state).unwrittenAnswers.size(), 1) << "kept for the next try";
    EXPECT_EQ(crashReporter.captured.size(), 1u);
}

TEST_F(QuizEngineAssemblyTest, ADamagedSavedQuizIsReportedAndTheHomePageStays)
{
    QFile file(QDir(cacheFolder.path()).filePath(QString::fromLatin1(DiskCurrentQuizStateStorage::kFileName)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xff\xff\xff\xff not a quiz", 16));
    file.close();

    EXPECT_FALSE(restore());

    EXPECT_EQ(names(), (QStringList{"/home", "/quiz_not_restored_dialog"})) << "the user is told";
    EXPECT_TRUE(std::holds_alternative<QuizStateIdle>(engine.quizStateRepository().currentState()));
    EXPECT_EQ(crashReporter.captured.size(), 1u);
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(QDir(cacheFolder.path()).entryList({QStringLiteral("current_exam.bin.corrupt-*")}).size(), 1);
    navigator.pop();

    EXPECT_FALSE(restore()); // the next start is not blocked, and says nothing more
    EXPECT_EQ(names(), QStringList{"/home"});
    EXPECT_EQ(crashReporter.captured.size(), 1u);
}

// A saved quiz that may well be sound is never lost to a failure elsewhere: the next start tries it again.
TEST_F(QuizEngineAssemblyTest, ARestoreThatFailsForAnotherReasonKeepsTheSavedQuiz)
{
    saveAnExamInProgress(true);
    const QString path = QDir(cacheFolder.path()).filePath(QString::fromLatin1(DiskCurrentQuizStateStorage::kFileName));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    questions.byIdsFailure = std::make_exception_ptr(std::runtime_error("Файл базы данных повреждён"));

    EXPECT_THROW(restore(), std::runtime_error) << "the caller learns the cause";
    // The file is written and removed off this thread: give a removal the time to happen.
    EXPECT_FALSE(QTest::qWaitFor([&] { return !QFile::exists(path); }, 300));

    EXPECT_EQ(names(), QStringList{"/home"});
    EXPECT_TRUE(std::holds_alternative<QuizStateIdle>(engine.quizStateRepository().currentState()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
    file.close();

    questions.byIdsFailure = nullptr;
    EXPECT_TRUE(restore());
    EXPECT_EQ(names(), (QStringList{"/home", "/quiz"}));
}

} // namespace
