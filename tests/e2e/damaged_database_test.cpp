#include "e2e_fixture.h"

#include "app/services/app_services.h"
#include "data/db/schema/velmora_database.h"
#include "quiz/data/disk_current_quiz_state_storage.h"
#include "quiz/data/saved_quiz_codec.h"
#include "quiz/screens/quiz/questions_pager_cubit.h"
#include "support/await.h"

#include <QRandomGenerator>

namespace e2e {
namespace {

using namespace tavrimo;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray withNoiseAt(QByteArray bytes, qsizetype at, qsizetype size)
{
    QRandomGenerator generator(20261216);
    for (qsizetype i = at; i < at + size; ++i)
        bytes[i] = char(generator.generate());
    return bytes;
}

// A database file of another key, as another build of the application writes.
QByteArray databaseOfAnotherKey()
{
    const QTemporaryDir folder;
    {
        const auto database =
            VelmoraDatabase::createDB(folder.path(), QByteArrayLiteral("another-passphrase-0123456789"));
        testing_support::await(database->getQuestionsCount(CourseId{QStringLiteral("cardiology")}));
    }
    return readAll(QDir(folder.path()).filePath(QStringLiteral("velmora.db")));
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

// Where a table starts in the database file: the byte offset of its first page.
qsizetype tableOffset(AppSession &session, const QString &table)
{
    return testing_support::await(session.services().velmoraDatabase().doInBackground([table](SqlExecutor &e) {
        qsizetype pageSize = 0;
        e.select(QStringLiteral("PRAGMA page_size"), {},
                 [&pageSize](const SqliteStatement &row) { pageSize = qsizetype(row.integer(0)); });
        qsizetype rootPage = 0;
        e.select(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?1"), {table},
                 [&rootPage](const SqliteStatement &row) { rootPage = qsizetype(row.integer(0)); });
        return (rootPage - 1) * pageSize;
    }));
}

// Answers a kill left uncounted in the saved quiz are counted only into a sound file: over a damaged one the
// start tells what is wrong, wherever the damage lies, the file stays byte for byte as it was, and the answers
// stay in the saved quiz for a start over a mended file.
TEST_F(EndToEndTest, AnswersLeftUncountedAreNotWrittenIntoADamagedDatabase)
{
    QString savedQuiz;
    QuizStateInProgress killedMidAnswers;
    qsizetype casesTopics = 0;
    qsizetype casesVersions = 0;
    {
        AppSession first(options());
        first.start();
        pickCourse(first, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        trainBlock(first, 1);
        waitForQuizPager(first);
        killedMidAnswers = runningQuiz(first);
        savedQuiz =
            QDir(first.services().cacheFolder()).filePath(QString::fromLatin1(DiskCurrentQuizStateStorage::kFileName));
        casesTopics = tableOffset(first, QStringLiteral("multi_cases_topics_table"));
        casesVersions = tableOffset(first, QStringLiteral("multi_case_version_table"));
    }
    // Two answers shown, and the program killed before their mistakes and frequencies were written.
    for (const qsizetype position : {0, 1}) {
        ExamQuestion &answered = killedMidAnswers.examQuestions[position];
        answered.answerId = answerOf(killedMidAnswers, answered.question.id(), position == 0);
        killedMidAnswers = killedMidAnswers.withUnwrittenAnswer(answered);
    }
    killedMidAnswers.currentQuestionId = killedMidAnswers.examQuestions.at(2).question.id();
    const QByteArray saved = encodeSavedQuiz(killedMidAnswers);
    const QString path = QDir(dataFolder()).filePath(QStringLiteral("velmora.db"));
    const QByteArray intact = readAll(path);
    ASSERT_GT(intact.size(), 16 * 4096);

    const struct {
        const char *where;
        qsizetype at;
    } cases[] = {
        {"the middle of the file", intact.size() / 2},
        // Read a second after the first screen, once the restored answers would have been written.
        {"the clinical cases' topics", casesTopics},
        // Read by nothing this start does.
        {"the clinical cases' versions", casesVersions},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_GT(c.at, 0);
        const QByteArray damaged = withNoiseAt(intact, c.at, 8 * 1024);
        writeAll(path, damaged);
        writeAll(savedQuiz, saved);

        AppSession restarted(options());
        try {
            restarted.start();
        } catch (const std::exception &) {
            // The start may end before the root view is up; what the window shows is what counts.
        }
        waitUntil([&] { return !restarted.startupErrorMessage().isEmpty(); }, QStringLiteral("the start-up error"));
        EXPECT_TRUE(
            restarted.startupErrorMessage().startsWith(QStringLiteral("Файл базы данных в папке данных повреждён")))
            << restarted.startupErrorMessage().toStdString();
        EXPECT_TRUE(readAll(path) == damaged) << "the damaged file was written";
        EXPECT_TRUE(readAll(savedQuiz) == saved) << "the saved quiz changed";
        EXPECT_EQ(restarted.crashReporter().captured.size(), 1);
    }
}

// Whatever keeps the database file from being read, the start says what the user can do (nobody mends such a
// file by hand) and reports the one failure once.
TEST_F(EndToEndTest, ADatabaseFileThatCannotBeReadIsToldWithWhatToDoAndReportedOnce)
{
    qsizetype unreadByTheStart = 0;
    {
        AppSession first(options());
        first.start();
        pickCourse(first, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        unreadByTheStart = tableOffset(first, QStringLiteral("multi_case_version_table"));
    }
    const QString path = QDir(dataFolder()).filePath(QStringLiteral("velmora.db"));
    const QByteArray intact = readAll(path);
    ASSERT_GT(intact.size(), 16 * 4096);
    const QString damaged = QStringLiteral("Файл базы данных в папке данных повреждён");
    const QString unopenable = QStringLiteral("Файл базы данных в папке данных не открывается");
    const struct {
        const char *what;
        QByteArray file;
        QString cause;
    } cases[] = {
        {"noise in its middle", withNoiseAt(intact, intact.size() / 2, 8 * 1024), damaged},
        // Told a moment after the first screen, before anything is written over it.
        {"noise where no read of the start goes", withNoiseAt(intact, unreadByTheStart, 8 * 1024), damaged},
        {"noise at its start, where its key is derived from", withNoiseAt(intact, 0, 16), unopenable},
        {"cut inside its first page", intact.left(1000), unopenable},
        {"written with another key", databaseOfAnotherKey(), unopenable},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(path, c.file);
        AppSession restarted(options());
        try {
            restarted.start();
        } catch (const std::exception &) {
            // The start may end before the root view is up; what the window shows is what counts.
        }
        waitUntil([&] { return !restarted.startupErrorMessage().isEmpty(); }, QStringLiteral("the start-up error"));
        const QString message = restarted.startupErrorMessage();
        EXPECT_TRUE(message.startsWith(c.cause)) << message.toStdString();
        EXPECT_TRUE(message.endsWith(
            QStringLiteral("Файл оставлен как есть: сохраните копию папки данных и обратитесь в поддержку.")))
            << message.toStdString();
        EXPECT_EQ(restarted.crashReporter().captured.size(), 1);
    }
}

} // namespace
} // namespace e2e
