/*
 * Runs a practice quiz, drops what was held in memory and checks what a new start makes of the
 * file left on disk. A Process bundles the storage, the state holder and a recording router over
 * one folder, so two of them made in turn on the same folder stand for two runs of the program.
 * Changes to the state reach the file through the holder; a restore reads it back and rebuilds the
 * quiz against the course content. The fixture owns the folder and the content, so a test can
 * alter either between runs.
 */
#include "practice_fakes.h"
#include "practice_fixtures.h"

#include "practice/quiz/answer_practice_question.h"
#include "practice/quiz/disk_current_practice_quiz_state_storage.h"
#include "practice/quiz/practice_quiz_interactors.h"
#include "practice/quiz/practice_quiz_state_proto_mapper.h"
#include "practice/quiz/practice_quiz_state_repository_impl.h"
#include "support/await.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace saved_practice_quiz_test {

using namespace practice_testing;
using testing_support::await;

const CourseId kCourse{QStringLiteral("cardiology")};

QList<int> columnIds(const PracticeQuizQuestion &question, int column = 0)
{
    QList<int> ids;
    for (const PracticeQuizAnswer &answer : question.columns().value(column))
        ids.append(answer.id);
    return ids;
}

QList<int> questionIds(const PracticeQuizContent &content)
{
    QList<int> ids;
    for (const PracticeQuizQuestionPtr &question : content.questions)
        ids.append(question->id);
    return ids;
}

// The questions in the order given, each with its columns reversed, as a shuffle might leave them.
QList<PracticeQuizQuestionPtr> reversedAnswers(const QList<PracticeQuizQuestionPtr> &questions)
{
    QList<PracticeQuizQuestionPtr> copies;
    for (const PracticeQuizQuestionPtr &question : questions) {
        // The columns are reversed in a local copy and handed to withColumns, so the questions in
        // the fixture's content keep their own order.
        QList<QList<PracticeQuizAnswer>> columns = question->columns();
        for (QList<PracticeQuizAnswer> &column : columns)
            std::reverse(column.begin(), column.end());
        copies.append(question->withColumns(columns));
    }
    return copies;
}

// One process's view of the saved quiz: the holder over the file in `folder`.
struct Process {
    Process(const QString &folder, PracticeDataRepository &content)
        : mapper(content, registry),
          storage(folder, mapper, content)
    {
    }

    // Members are built in the order they are declared: the registry goes into the mapper, the
    // mapper into the storage and the storage into the state. Moving one above what it takes would
    // hand over an object not yet constructed.
    PracticeQuestionTypeDomainRegistry registry = PracticeQuestionTypeDomainRegistry::standard();
    PracticeQuizStateProtoMapper mapper;
    DiskCurrentPracticeQuizStateStorage storage;
    PracticeQuizStateRepositoryImpl state{storage};
    RecordingPracticeRouter router;

    bool restore()
    {
        RestoreUnfinishedPracticeQuizInteractor restoring(state, router);
        return await(restoring.run());
    }
    // Needs a quiz in progress: std::get throws on the idle state. The result is a copy, so a test
    // that answers more questions has to call this again to see the new session.
    PracticeQuizInProgressState running() const
    {
        return std::get<PracticeQuizInProgressState>(state.getCurrentState());
    }
    // The action names no question; it goes to the one the session currently stands on, so callers
    // move there first.
    void answer(const PracticeQuestionAction &action)
    {
        DispatchPracticeQuestionActionInteractor(state, registry).run(action);
    }
    void submit()
    {
        AskPracticeQuestionInteractor asking(state, registry, PracticeQuizActionsProvider(frequencies));
        await(asking.run());
    }

    FakePracticeFrequencies frequencies;
};

class SavedPracticeQuizTest : public ::testing::Test {
protected:
    SavedPracticeQuizTest()
    {
        content.course = kCourse;
        content.stations = {{1, {singleChoice(11), multiChoice(12), ordering(13), matchPairs(14)}}};
    }

    // A station quiz in the order 14, 12, 13, 11 with reversed answers, two of them answered, on
    // its third question.
    void runAndLeave(Process &process)
    {
        const QList<PracticeQuizQuestionPtr> station = content.stations.value(1);
        auto quiz = std::make_shared<const PracticeQuizContent>(PracticeQuizContent{
            kCourse, PracticeQuizTypeStation{1}, reversedAnswers({station[3], station[1], station[2], station[0]})});
        auto session = std::make_shared<const PracticeQuizSessionState>(
            PracticeQuizSessionState::initial(process.registry.initializers(), quiz->questions));
        process.state.setState(PracticeQuizInProgressState{quiz, session});
        for (const PracticeQuestionAction &action : rightAnswer(*quiz->questions[0]))
            process.answer(action);
        process.submit();
        DispatchPracticeQuizActionInteractor(process.state).run(NextQuestionAction{});
        process.answer(ChoiceAnswerAction{4});
        process.submit();
        DispatchPracticeQuizActionInteractor(process.state).run(NextQuestionAction{});
        // This tap is not followed by submit(), so the file also holds an answer half given:
        // question 13 with 2 in its first slot.
        process.answer(OrderingTapAnswerAction{2});
    }
    void write(const proto::saved::PracticeQuiz &saved)
    {
        // The file closes as it goes out of scope, which flushes the bytes before a Process reads
        // them. A failed ASSERT ends this helper alone, not the test that called it.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(saved.SerializeAsString()));
    }
    QString path() const
    {
        return folder.filePath(QString::fromLatin1(DiskCurrentPracticeQuizStateStorage::kFileName));
    }
    QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    FakePracticeContent content;
};

TEST_F(SavedPracticeQuizTest, AnInterruptedQuizComesBackAsItWasLeft)
{
    {
        // The inner block destroys the first run before the second begins, so the session that
        // comes back must stem from the file.
        Process first(folder.path(), content);
        runAndLeave(first);
    }
    Process second(folder.path(), content);
    ASSERT_TRUE(second.restore());
    EXPECT_EQ(content.preloaded, QList<CourseId>{kCourse}) << "the start does not load the practice before it";
    EXPECT_EQ(second.router.quizOpenings, 1);
    const PracticeQuizInProgressState quiz = second.running();
    EXPECT_EQ(questionIds(*quiz.content), (QList<int>{14, 12, 13, 11}));
    // The content has this column as 1, 2, 3 and it was reversed before the quiz began, so 3, 2, 1
    // shows that the shuffled layout was saved and not made anew.
    EXPECT_EQ(columnIds(*quiz.content->questions[0], 1), (QList<int>{3, 2, 1})) << "the right column as it was shown";
    EXPECT_EQ(columnIds(*quiz.content->questions[1]), (QList<int>{4, 3, 2, 1}));
    EXPECT_EQ(quiz.session->currentIndex(), 2);
    EXPECT_EQ(quiz.session->progressFor(14)->isCorrect, true);
    EXPECT_EQ(quiz.session->progressFor(12)->isCorrect, false);
    const auto ordering = quiz.session->progressAs<OrderingQuestionProgress>(13);
    ASSERT_TRUE(ordering);
    EXPECT_EQ(ordering->slotAnswerIds.first(), 2) << "the answer being given";
    EXPECT_FALSE(ordering->isSubmitted);
}

TEST_F(SavedPracticeQuizTest, ARestoreLeavesTheFileUntilTheNextChange)
{
    {
        Process first(folder.path(), content);
        runAndLeave(first);
    }
    const QByteArray saved = fileBytes();
    Process second(folder.path(), content);
    ASSERT_TRUE(second.restore());
    EXPECT_EQ(fileBytes(), saved);
    // This tap changes the progress of question 13, so the bytes must differ: a restored quiz goes
    // on saving its changes.
    second.answer(OrderingTapAnswerAction{1});
    EXPECT_NE(fileBytes(), saved);
}

TEST_F(SavedPracticeQuizTest, ARestoredQuizIsReconciledWithTheContent)
{
    {
        Process first(folder.path(), content);
        runAndLeave(first);
    }
    // Since then: 11 is gone, 12 became single choice, 13 has one more slot, 14 is unchanged.
    content.stations = {{1, {singleChoice(12), ordering(13, {1, 2, 3, 4, 4}), matchPairs(14)}}};
    Process second(folder.path(), content);
    ASSERT_TRUE(second.restore());
    const PracticeQuizInProgressState quiz = second.running();
    EXPECT_EQ(questionIds(*quiz.content), (QList<int>{14, 12, 13}));
    EXPECT_EQ(quiz.session->progressByQuestionId().size(), 3) << "nothing of question 11 is kept";
    // Question 12 was submitted as multiple choice. That progress does not fit a single choice
    // question, so a fresh, unsubmitted one takes its place and the earlier wrong answer is gone.
    EXPECT_TRUE(quiz.session->progressAs<SingleChoiceQuestionProgress>(12)) << "a progress of the new kind";
    EXPECT_FALSE(quiz.session->isSubmitted(12));
    EXPECT_EQ(quiz.session->progressAs<OrderingQuestionProgress>(13)->slotAnswerIds.size(), 5);
    EXPECT_EQ(quiz.session->progressFor(14)->isCorrect, true) << "a progress that still fits stays";

    // Every question can still be answered, and the results never exceed the questions.
    DispatchPracticeQuizActionInteractor(second.state).run(SelectQuestionAction{1});
    // Index 1 is question 12 in the restored order. `quiz` was copied before this answer, so the
    // checks below read running() again.
    second.answer(ChoiceAnswerAction{1});
    second.submit();
    EXPECT_TRUE(second.running().session->isSubmitted(12));
    EXPECT_LE(second.running().session->correctAnswersCount(*quiz.content), 3);
}

TEST_F(SavedPracticeQuizTest, TheCurrentIndexIsKeptInsideTheQuiz)
{
    proto::saved::PracticeQuiz saved;
    saved.set_course_id(kCourse.id.toStdString());
    saved.mutable_practice_quiz_type()->mutable_station()->set_station_id(1);
    // Station 1 has four questions, so the last valid index is 3 and a saved 9 is brought down to
    // it. The message carries no question ids, so the quiz is filled from the station's content.
    saved.set_current_index(9);
    write(saved);
    Process process(folder.path(), content);
    ASSERT_TRUE(process.restore());
    EXPECT_EQ(process.running().session->currentIndex(), 3);
}

TEST_F(SavedPracticeQuizTest, AnOlderFileRestoresItsQuestionsInTheBestOrderItKnows)
{
    content.stations.insert(2, {singleChoice(21)});
    struct Case {
        const char *what;
        std::function<void(proto::saved::PracticeQuiz &)> fill;
        QList<int> questions;
        QList<int> firstAnswers;
    };
    // In the first case the saved order 13, 99, 11 becomes 13, 11, because the content has no
    // question 99, and 13 shows its four answers. With nothing saved, the questions follow the
    // content through both stations, 11 to 14 and then 21, and the first is 11 with three answers.
    const Case cases[] = {
        {"ids without layouts",
         [](auto &saved) {
             for (const int id : {13, 99, 11})
                 saved.add_question_ids(id);
         },
         {13, 11},
         {1, 2, 3, 4}},
        {"neither", [](auto &) {}, {11, 12, 13, 14, 21}, {1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        proto::saved::PracticeQuiz saved;
        saved.set_course_id(kCourse.id.toStdString());
        saved.mutable_practice_quiz_type()->mutable_all_stations();
        c.fill(saved);
        write(saved);
        Process process(folder.path(), content);
        ASSERT_TRUE(process.restore());
        EXPECT_EQ(questionIds(*process.running().content), c.questions);
        EXPECT_EQ(columnIds(*process.running().content->questions.first()), c.firstAnswers)
            << "answers in content order";
    }
}

TEST_F(SavedPracticeQuizTest, AFileThatCannotBeReadIsRemovedAndNothingOpens)
{
    // This message can be parsed, yet its progress for question 11 has no kind set, so the refusal
    // has to come after parsing.
    proto::saved::PracticeQuiz withoutKind;
    withoutKind.set_course_id(kCourse.id.toStdString());
    withoutKind.add_progresses()->set_question_id(11);
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"not a saved quiz", QByteArray("\xff\xff\xff\xff not a message")},
        {"a progress without kind", QByteArray::fromStdString(withoutKind.SerializeAsString())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closed by hand because the QFile lives to the end of the pass, and buffered bytes might
        // otherwise not be on disk when the Process reads.
        file.close();
        Process process(folder.path(), content);
        EXPECT_FALSE(process.restore());
        EXPECT_FALSE(QFile::exists(path()));
        EXPECT_EQ(process.router.quizOpenings, 0);
        EXPECT_TRUE(std::holds_alternative<PracticeQuizIdleState>(process.state.getCurrentState()));
    }
}

TEST_F(SavedPracticeQuizTest, TheFileExistsExactlyWhileAQuizRuns)
{
    Process process(folder.path(), content);
    EXPECT_FALSE(process.restore()) << "no file";
    runAndLeave(process);
    EXPECT_TRUE(QFile::exists(path()));
    // Going idle ends the quiz, and the file goes with it; the second idle state below finds no
    // file to remove.
    process.state.setState(PracticeQuizIdleState{});
    EXPECT_FALSE(QFile::exists(path()));
    process.state.setState(PracticeQuizIdleState{});
    EXPECT_FALSE(QFile::exists(path())) << "and removing nothing is no failure";
}

} // namespace saved_practice_quiz_test
