/*
 * Starts a separate driver process that works on a quiz in a temporary folder, kills it in the
 * middle of an answer, then restores the quiz from that folder in this process. The driver's
 * standard output is the reference: its order and answered lines tell what the restored state must
 * contain, and mid-answer marks the moment for the kill. The restore passes through the
 * interactor, repository, disk storage and mapper.
 */
#include "practice_station_content.h"

#include "practice/question_types/practice_question_type_domain_registry.h"

#include "practice/quiz/disk_current_practice_quiz_state_storage.h"
#include "practice/quiz/practice_quiz_interactors.h"
#include "practice/quiz/practice_quiz_state_proto_mapper.h"
#include "practice/quiz/practice_quiz_state_repository_impl.h"
#include "support/await.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace interrupted_practice_quiz_test {

using namespace practice_testing;

// The numbers after `word` on the driver's lines that start with it.
QList<QList<int>> linesOf(const QByteArray &output, const QByteArray &word)
{
    QList<QList<int>> lines;
    for (const QByteArray &line : output.split('\n')) {
        // split() yields at least one element even for an empty line, so takeFirst() has a word to
        // take. A line "answered 3" gives {3} for the word "answered".
        QList<QByteArray> words = line.split(' ');
        if (words.takeFirst() != word)
            continue;
        QList<int> numbers;
        for (const QByteArray &number : words)
            numbers.append(number.toInt());
        lines.append(numbers);
    }
    return lines;
}

TEST(InterruptedPracticeQuiz, AQuizKilledWhileItIsWrittenComesBackWithItsAnswers)
{
    // Declared before the driver, so the folder is removed only after the QProcess is destroyed.
    QTemporaryDir folder;
    QProcess driver;
    QByteArray output;
    QObject::connect(&driver, &QProcess::readyReadStandardOutput, [&] { output += driver.readAllStandardOutput(); });
    // The wait also ends when the driver exits early, so a driver that fails to run is reported at
    // once and not after 30 seconds.
    driver.start(QStringLiteral(PRACTICE_QUIZ_DRIVER), {folder.path()});
    (void)QTest::qWaitFor([&] { return output.contains("mid-answer\n") || driver.state() == QProcess::NotRunning; },
                          30'000);
    ASSERT_TRUE(output.contains("mid-answer\n")) << output.toStdString();
    driver.kill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.state() == QProcess::NotRunning; }, 30'000));
    // A crash exit shows that the kill ended the driver; a normal exit would mean it had finished
    // its work first.
    ASSERT_EQ(driver.exitStatus(), QProcess::CrashExit);

    FakePracticeContent content;
    fillStation(content);
    const PracticeQuestionTypeDomainRegistry registry = PracticeQuestionTypeDomainRegistry::standard();
    PracticeQuizStateProtoMapper mapper(content, registry);
    DiskCurrentPracticeQuizStateStorage storage(folder.path(), mapper, content);
    PracticeQuizStateRepositoryImpl state(storage);
    RecordingPracticeRouter router;
    RestoreUnfinishedPracticeQuizInteractor restoring(state, router);
    ASSERT_TRUE(testing_support::await(restoring.run()));

    const auto quiz = std::get<PracticeQuizInProgressState>(state.getCurrentState());
    QList<int> order;
    for (const PracticeQuizQuestionPtr &question : quiz.content->questions)
        order.append(question->id);
    // A missing order line gives an empty list here, which fails against a quiz that has
    // questions.
    EXPECT_EQ(order, linesOf(output, "order").value(0));
    for (const QList<int> &answered : linesOf(output, "answered")) {
        EXPECT_TRUE(quiz.session->isSubmitted(answered.value(0)));
        EXPECT_EQ(quiz.session->progressFor(answered.value(0))->isCorrect, true);
    }
    // The kill may fall before or after the new state replaces the old one on disk, so either
    // index is accepted.
    EXPECT_TRUE(quiz.session->currentIndex() == 2 || quiz.session->currentIndex() == 3);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QString::fromLatin1(DiskCurrentPracticeQuizStateStorage::kFileName)})
        << "no temporary file of the cut write is left";
}

} // namespace interrupted_practice_quiz_test
