#include "e2e_fixture.h"

#include "app/services/app_services.h"
#include "quiz/data/disk_current_quiz_state_storage.h"
#include "quiz/screens/quiz/questions_pager_cubit.h"

#include <QRandomGenerator>

namespace e2e {
namespace {

using namespace tavrimo;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A damaged database never costs the user the quiz left running over it, and the start says what is wrong
// instead of opening as if nothing happened.
TEST_F(EndToEndTest, NoiseInTheDatabaseUnderASavedTrainingIsToldAndTheSavedQuizKept)
{
    QString savedQuiz;
    {
        AppSession first(options());
        first.start();
        pickCourse(first, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        trainBlock(first, 1);
        QuestionsPagerCubit &pager = waitForQuizPager(first);
        const QuizStateInProgress quiz = runningQuiz(first);
        answerQuestionInView(pager, answerOf(quiz, quiz.currentQuestionId, true));
        savedQuiz =
            QDir(first.services().cacheFolder()).filePath(QString::fromLatin1(DiskCurrentQuizStateStorage::kFileName));
    }
    const QByteArray saved = readAll(savedQuiz);
    ASSERT_FALSE(saved.isEmpty());

    QFile database(QDir(dataFolder()).filePath(QStringLiteral("velmora.db")));
    ASSERT_TRUE(database.open(QIODevice::ReadWrite));
    QByteArray noise(8 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(20261216);
    generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    ASSERT_GT(database.size(), 4 * noise.size());
    database.seek(database.size() / 2);
    database.write(noise);
    database.close();

    AppSession restarted(options());
    try {
        restarted.start();
    } catch (const std::exception &) {
        // The start may end before the root view is up; what the window shows is what counts.
    }
    waitUntil([&] { return !restarted.startupErrorMessage().isEmpty(); }, QStringLiteral("the start-up error"));
    EXPECT_TRUE(restarted.startupErrorMessage().contains(QStringLiteral("базы данных в папке данных повреждён")))
        << restarted.startupErrorMessage().toStdString();
    restarted.shoot(QStringLiteral("damaged_database"));
    EXPECT_EQ(readAll(savedQuiz), saved) << "the saved quiz stays for a start over a mended file";
}

} // namespace
} // namespace e2e
