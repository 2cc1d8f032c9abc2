#include "e2e_fixture.h"

#include "quiz/screens/quiz/questions_pager_cubit.h"

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace e2e {
namespace {

// While it lives, the folder is covered by a read-only view of itself, as when its disk is remounted
// read-only; the folder's own rights would not stop a test run as root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &folder) : m_path(QFile::encodeName(folder))
    {
        if (::mount(m_path.constData(), m_path.constData(), nullptr, MS_BIND, nullptr) != 0) {
            m_failure = std::strerror(errno);
            return;
        }
        m_mounted = true;
        if (::mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            m_failure = std::strerror(errno);
    }
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // Empty once the folder is read-only.
    QString failure() const { return QString::fromLocal8Bit(m_failure); }

private:
    QByteArray m_path;
    QByteArray m_failure;
    bool m_mounted = false;
};

// A data folder that stops taking writes while a quiz runs: the message names that, not a full disk.
TEST_F(EndToEndTest, AnswersRefusedByAReadOnlyFolderAreToldAsSuch)
{
    AppSession session(options());
    session.start();
    pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    trainBlock(session, 1);
    tavrimo::QuestionsPagerCubit &pager = waitForQuizPager(session);
    const tavrimo::QuizStateInProgress quiz = runningQuiz(session);

    const ReadOnlyFolder readOnly(dataFolder());
    if (!readOnly.failure().isEmpty())
        GTEST_SKIP() << "the folder cannot be made read-only here: " << readOnly.failure().toStdString();
    answerQuestionInView(pager, answerOf(quiz, quiz.currentQuestionId, false));
    session.waitForShown(QStringLiteral("Папка данных приложения недоступна для записи: ответы не сохраняются. "
                                        "Верните права на запись в неё (или подключите диск для записи), и они "
                                        "сохранятся со следующим ответом."));
    settleForPicture(session);
    session.shoot(QStringLiteral("answers_not_saved_read_only_folder"));
}

} // namespace
} // namespace e2e
