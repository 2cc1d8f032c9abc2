/*
 * Saves running quizzes through DiskCurrentQuizStateStorage, reads them back and checks what
 * survives the trip. A test builds its state with stateOf, or puts bytes of its own in the file
 * with writeFile or writeChanged, and then calls readBack. A quiz that cannot be resumed makes the
 * read throw SavedQuizError and leaves the file under a ".corrupt-" name, so that the next read
 * finds nothing and returns nullopt. Storage, cache folder and question repository belong to the
 * fixture and are shared by the steps of a test, so a step that changes them affects the reads
 * after it.
 */
#include "quiz_engine_fixture.h"

#include "data/proto/saved_quiz.pb.h"
#include "quiz/data/saved_quiz_codec.h"
#include "support/await.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace quiz_testing;
using namespace std::chrono_literals;

namespace {

class SavedQuizTest : public ::testing::Test {
public: // the table of cases below prepares through the fixture
    QuizEngineFixture f{10};

    QuizStateInProgress stateOf(QuizType type, QuizTimer timer, std::optional<QuizDuration> duration)
    {
        // The questions are out of course order and hold the answers 1, none and 0. A format that
        // sorted them, or took answer 0 for a missing one, would not give this list back.
        QList<ExamQuestion> questions{
            {f.courseQuestions.at(2), 1}, {f.courseQuestions.at(0), std::nullopt}, {f.courseQuestions.at(4), 0}};
        return {f.course, std::move(type), questions, f.qid(1), timer, duration};
    }

    std::optional<QuizStateInProgress> readBack() { return testing_support::await(f.storage.getCurrentQuizState()); }

    void writeFile(const QByteArray &bytes)
    {
        // The bytes are flushed when `file` is closed at the end of the function, so a caller may
        // read at once. WriteOnly truncates, so nothing of an earlier quiz remains behind shorter
        // content.
        QFile file(f.storage.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A quiz saved by the application, then changed in the file.
    void writeChanged(const std::function<void(tavrimo::proto::saved::Quiz &)> &change)
    {
        tavrimo::proto::saved::Quiz quiz;
        // Starting from a valid encoding leaves the field touched by `change` as the only
        // difference, so a refused read can be put down to that field.
        ASSERT_TRUE(quiz.ParseFromString(
            encodeSavedQuiz(stateOf(QuizTypeExam{}, QuizTimerHasTimer{600}, 1000ms)).toStdString()));
        change(quiz);
        writeFile(QByteArray::fromStdString(quiz.SerializeAsString()));
    }

    QStringList setAsideFiles() const
    {
        // The pattern needs the ".corrupt-" part, so the live current_exam.bin is not counted.
        return QDir(f.cacheFolder.path()).entryList({QStringLiteral("current_exam.bin.corrupt-*")}, QDir::Files);
    }
};

TEST_F(SavedQuizTest, ARunningQuizComesBackAsItWasSaved)
{
    // 1999 ms is not a whole number of seconds: stored in seconds it would come back as 1000 or
    // 2000.
    QuizStateInProgress saved = stateOf(QuizTypeShortExam{{4, f.course, true}}, QuizTimerHasTimer{42}, 1999ms);
    saved.quizId = QStringLiteral("6f1c2a9e-0b7d-4c55-9a43-2d8e51f0c7b4");
    f.storage.save(saved);

    const auto restored = readBack();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->quizType, saved.quizType);
    EXPECT_EQ(restored->quizId, saved.quizId) << "its answers count once across restarts";
    EXPECT_EQ(restored->currentQuestionId, f.qid(1));
    EXPECT_EQ(restored->quizTimer, QuizTimer(QuizTimerHasTimer{42}));
    EXPECT_EQ(restored->quizDuration, QuizDuration(1999));
    ASSERT_EQ(restored->examQuestions.size(), 3);
    EXPECT_EQ(restored->examQuestions.at(0).question.id(), f.qid(3));
    EXPECT_EQ(restored->examQuestions.at(0).answerId, 1);
    EXPECT_EQ(restored->examQuestions.at(1).answerId, std::nullopt) << "unanswered stays unanswered";
    EXPECT_EQ(restored->examQuestions.at(2).answerId, 0) << "answer id 0 is an answer";
    EXPECT_TRUE(f.questions.loadedCourses.isEmpty()) << "the cache holds the current course already";
}

TEST_F(SavedQuizTest, AFullDiskFailsTheSaveAndKeepsTheLastSavedQuiz)
{
    f.storage.save(stateOf(QuizTypeMarathon{}, QuizTimerHasTimer{30}, 0ms));
    {
        // The inner block limits the life of `full` to the failing save; the read after it runs
        // without it.
        testing_support::FullDisk full;
        EXPECT_THROW(f.storage.save(stateOf(QuizTypeRare{}, QuizTimerNoTimer{}, 0ms)), std::runtime_error);
    }
    EXPECT_EQ(readBack()->quizType, QuizType(QuizTypeMarathon{}));
    // The exact listing also shows that the failed save left no half-written file beside the good
    // one.
    EXPECT_EQ(QDir(f.cacheFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("current_exam.bin")});
}

TEST_F(SavedQuizTest, TimerAndDurationFieldsFollowTheFileFormat)
{
    f.storage.save(stateOf(QuizTypeNonStop{}, QuizTimerNoTimer{}, std::nullopt));
    QFile file(f.storage.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string bytes = file.readAll().toStdString();
    tavrimo::proto::saved::Quiz quiz;
    ASSERT_TRUE(quiz.ParseFromString(bytes));
    // Parsing and serializing again must give the same bytes, so a reordered field, a repeated one
    // or a trailing byte would show here.
    EXPECT_EQ(bytes, quiz.SerializeAsString()) << "one message in the standard encoding, fields in order";
    // No timer is written as -1, while a missing duration is an absent field. Question 1 in the
    // list is the one stateOf leaves unanswered, and it too is told from answer 0 by absence.
    EXPECT_EQ(quiz.quiz_timer(), -1);
    EXPECT_FALSE(quiz.has_quiz_duration());
    EXPECT_FALSE(quiz.quiz_questions(1).has_answer_id());
    EXPECT_TRUE(quiz.quiz_type().has_non_stop());

    const auto restored = readBack();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->quizTimer, QuizTimer(QuizTimerNoTimer{}));
    EXPECT_EQ(restored->quizDuration, std::nullopt);
}

TEST_F(SavedQuizTest, TypesThatLoseFieldsKeepTheirQuestions)
{
    // The count 10 and the flag do not come back: the type returns as nullopt and false, while the
    // questions are stored on their own.
    f.storage.save(stateOf(QuizTypeFavorites{10, true}, QuizTimerNoTimer{}, 0ms));
    EXPECT_EQ(readBack()->quizType, QuizType(QuizTypeFavorites{std::nullopt, false}));

    // Here the id set is dropped but the flag stays true. The three questions come from the saved
    // list, not from the two ids in the type.
    f.storage.save(stateOf(QuizTypeCorrectionWork({f.qid(1), f.qid(3)}, true), QuizTimerNoTimer{}, 0ms));
    const auto restored = readBack();
    EXPECT_EQ(restored->quizType, QuizType(QuizTypeCorrectionWork({}, true)));
    EXPECT_EQ(restored->examQuestions.size(), 3);
}

TEST_F(SavedQuizTest, AQuizThatCannotRunAgainIsSetAsideAndFailsTheRead)
{
    struct Case {
        const char *what;
        std::function<void(SavedQuizTest &)> prepare;
    };
    // The timer case uses -2 because -1 is the stored form of "no timer" and would be accepted.
    // The size case is one byte over kMaxFileSize.
    const QList<Case> cases{
        {"damaged bytes", [](SavedQuizTest &t) { t.writeFile(QByteArray("\xff\xff\xff\xff not a quiz", 16)); }},
        {"no quiz type",
         [](SavedQuizTest &t) {
             // Course, question and current question are set and agree with each other, so the
             // missing type is what the read has to refuse.
             tavrimo::proto::saved::Quiz quiz;
             quiz.set_course_id("therapy");
             quiz.add_quiz_questions()->set_question_id(1);
             quiz.set_current_question_id(1);
             t.writeFile(QByteArray::fromStdString(quiz.SerializeAsString()));
         }},
        {"a negative remaining time",
         [](SavedQuizTest &t) { t.writeChanged([](auto &quiz) { quiz.set_quiz_timer(-2); }); }},
        {"a negative duration",
         [](SavedQuizTest &t) { t.writeChanged([](auto &quiz) { quiz.set_quiz_duration(-1); }); }},
        {"too large",
         [](SavedQuizTest &t) { t.writeFile(QByteArray(DiskCurrentQuizStateStorage::kMaxFileSize + 1, 0)); }},
        {"a question the course no longer has",
         [](SavedQuizTest &t) {
             // The saved list includes question 3. Cutting the course down to two questions after
             // the save leaves that id without a question.
             t.f.storage.save(t.stateOf(QuizTypeNonStop{}, QuizTimerNoTimer{}, 0ms));
             t.f.questions.setCourse(t.f.course, makeQuestions(t.f.course, 2));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Files set aside by the previous case go first, so the count of 1 below belongs to this
        // case alone.
        for (const QString &old : setAsideFiles())
            QFile::remove(QDir(f.cacheFolder.path()).filePath(old));
        // Puts the full course back, so a case that shrinks it cannot affect one placed after it.
        f.questions.setCourse(f.course, f.courseQuestions);
        c.prepare(*this);
        EXPECT_THROW(readBack(), SavedQuizError);
        EXPECT_FALSE(f.savedFileExists());
        EXPECT_EQ(setAsideFiles().size(), 1);
        EXPECT_EQ(readBack(), std::nullopt) << "a later start is not blocked";
    }
}

TEST_F(SavedQuizTest, AQuizOfAnotherCourseIsSetAsideWithoutTouchingTheCachedCourse)
{
    // Both ids must end the same way: the saved course differs from the current one, whether or
    // not such a course exists.
    for (const QString &other : {QStringLiteral("surgery"), QStringLiteral("no-such-course")}) {
        SCOPED_TRACE(other.toStdString());
        const CourseId otherCourse{other};
        const QList<Question> otherQuestions = makeQuestions(otherCourse, 3);
        f.storage.save({otherCourse,
                        QuizTypeNonStop{},
                        {{otherQuestions.at(0), 1}},
                        {1, otherCourse},
                        QuizTimerNoTimer{},
                        std::nullopt});

        EXPECT_THROW(readBack(), SavedQuizError);
        EXPECT_TRUE(f.questions.loadedCourses.isEmpty()) << "the current course stays in the cache";
        EXPECT_FALSE(f.savedFileExists());
    }
    // The folder is not emptied between the two rounds, so only the presence of set-aside files is
    // checked.
    EXPECT_FALSE(setAsideFiles().isEmpty());
}

TEST_F(SavedQuizTest, TemporariesOfAnInterruptedWriteAreRemovedAtStart)
{
    const QDir folder(f.cacheFolder.path());
    f.storage.save(stateOf(QuizTypeRare{}, QuizTimerNoTimer{}, 0ms));
    // Only the first name has the shape of a write's temporary, the file name plus a random
    // suffix. A quiz set aside earlier and a foreign file must both outlive the cleanup.
    for (const char *name : {"current_exam.bin.aB3xY9", "current_exam.bin.corrupt-20260101-000000-000", "notes.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // A second storage on the same folder plays the restarted application. The listing is checked
    // before any other call, so the cleanup has to happen in the constructor.
    DiskCurrentQuizStateStorage restarted(f.cacheFolder.path(), f.questions, f.courseUserData);
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name),
              (QStringList{"current_exam.bin", "current_exam.bin.corrupt-20260101-000000-000", "notes.txt"}));
    EXPECT_TRUE(testing_support::await(restarted.getCurrentQuizState()));
}

TEST_F(SavedQuizTest, AWriteReplacesTheWholeFileAndLeavesNoTemporaryFiles)
{
    // The first quiz has a timer and the second has none, so the two saves differ in more than
    // their type.
    f.storage.save(stateOf(QuizTypeMarathon{}, QuizTimerHasTimer{30}, 0ms));
    f.storage.save(stateOf(QuizTypeRare{}, QuizTimerNoTimer{}, 0ms));
    EXPECT_EQ(readBack()->quizType, QuizType(QuizTypeRare{}));
    EXPECT_EQ(QDir(f.cacheFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("current_exam.bin")});
}

} // namespace
