/*
 * Keeps the running quiz in one file and turns it back into a full state. The file holds question
 * numbers and answers rather than the questions, so a read has two stages: readSaved decodes the
 * bytes, then rebuild fetches the questions from the repository. A SavedQuizError from either
 * stage moves the file out of the way and is thrown on to the caller. A missing file is the
 * ordinary case of no quiz and gives an empty result.
 */
#include "quiz/data/disk_current_quiz_state_storage.h"

#include "common/files/write_file_whole.h"
#include "common/logging/log_categories.h"
#include "common/reactive/first_value.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "quiz/data/saved_quiz_codec.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>

namespace tavrimo {

DiskCurrentQuizStateStorage::DiskCurrentQuizStateStorage(QString cacheFolder, QuestionsRepository &questions,
                                                         CourseUserDataRepository &courseUserData)
    : m_cacheFolder(std::move(cacheFolder)),
      m_questions(questions),
      m_courseUserData(courseUserData)
{
    // Runs in the constructor, before this object can have a write of its own in progress.
    removeLeftTemporaries(filePath());
}

QString DiskCurrentQuizStateStorage::filePath() const
{
    return QDir(m_cacheFolder).filePath(QString::fromLatin1(kFileName));
}

void DiskCurrentQuizStateStorage::save(const QuizStateInProgress &state)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    // writeFileWhole reports failure as text, and an empty text means success. The exception
    // carries that text to the background writer, which logs it.
    if (const QString error = writeFileWhole(filePath(), {encodeSavedQuiz(state)}); !error.isEmpty())
        throw std::runtime_error(error.toStdString());
    if (stopwatch.elapsed() > 20)
        qCDebug(lcQuiz).noquote() << QStringLiteral("Warning: quiz state save took %1ms").arg(stopwatch.elapsed());
}

QCoro::Task<std::optional<QuizStateInProgress>> DiskCurrentQuizStateStorage::getCurrentQuizState()
{
    if (!QFile::exists(filePath()))
        co_return std::nullopt;
    std::optional<QuizStateInProgress> state;
    std::optional<QString> failure;
    // Only a SavedQuizError condemns the file. An exception of another type passes straight
    // through and leaves the file in place for a later attempt.
    try {
        // The file is closed again when readSaved returns, so nothing holds it open while the
        // questions load or when it is renamed.
        SavedQuiz saved = readSaved();
        auto rebuilding = rebuild(std::move(saved));
        state = co_await std::move(rebuilding);
    } catch (const SavedQuizError &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (failure) {
        setAside(*failure);
        // Throwing rather than returning an empty result lets the caller tell a quiz that could
        // not be restored from no quiz at all.
        throw SavedQuizError(failure->toStdString());
    }
    co_return state;
}

void DiskCurrentQuizStateStorage::clear()
{
    QFile::remove(filePath());
}

SavedQuiz DiskCurrentQuizStateStorage::readSaved() const
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        throw SavedQuizError(QStringLiteral("cannot read the saved quiz: %1").arg(file.errorString()).toStdString());
    // Checked before readAll, so an oversized file is never loaded into memory. The limit itself
    // passes: 8388608 bytes are accepted, one more is refused.
    if (file.size() > kMaxFileSize)
        throw SavedQuizError(QStringLiteral("the saved quiz is too large (%1 bytes)").arg(file.size()).toStdString());
    return decodeSavedQuiz(file.readAll());
}

// `saved` is taken by value so that it lives in the coroutine's frame across the awaits below.
QCoro::Task<QuizStateInProgress> DiskCurrentQuizStateStorage::rebuild(SavedQuiz saved)
{
    const CourseId courseId = saved.courseId;
    // Only the current course's quiz is restored: its pages are the ones the rest of the program serves.
    auto readingCurrent = firstValue(m_courseUserData.defaultCourseId());
    const std::optional<CourseId> current = co_await std::move(readingCurrent);
    // An absent current course also compares unequal, so without one the quiz is refused.
    if (current != courseId) {
        throw SavedQuizError(QStringLiteral("the saved quiz belongs to course %1, not to the current course %2")
                                 .arg(courseId.id, current ? current->id : QStringLiteral("(none)"))
                                 .toStdString());
    }
    // Its own questions only: the start does not wait for the whole course's cache.
    QList<QuestionId> ids;
    ids.reserve(saved.questions.size());
    for (const SavedQuiz::Entry &entry : saved.questions)
        ids.append(QuestionId{entry.questionId, courseId});
    auto lookup = m_questions.loadQuestionsByIds(ids);
    const QList<Question> found = co_await std::move(lookup);
    // Indexed by number so that the quiz keeps the order of saved.questions, whatever order the
    // repository answers in.
    QHash<int, Question> byId;
    byId.reserve(found.size());
    for (const Question &question : found)
        byId.insert(question.id().id, question);

    QList<ExamQuestion> examQuestions;
    examQuestions.reserve(saved.questions.size());
    for (const SavedQuiz::Entry &entry : saved.questions) {
        const auto question = byId.constFind(entry.questionId);
        // One missing question refuses the whole quiz: with 20 saved and 19 found, nothing is
        // restored.
        if (question == byId.cend()) {
            throw SavedQuizError(QStringLiteral("the saved quiz names question %1, which course %2 no longer has")
                                     .arg(entry.questionId)
                                     .arg(courseId.id)
                                     .toStdString());
        }
        examQuestions.append(ExamQuestion{*question, entry.answerId});
    }
    QList<ExamQuestion> unwrittenAnswers;
    for (const SavedQuiz::Entry &entry : saved.unwrittenAnswers) // each names one of the questions found above
        unwrittenAnswers.append(ExamQuestion{*byId.constFind(entry.questionId), entry.answerId});
    QuizStateInProgress state{
        courseId,        saved.quizType,     std::move(examQuestions),    QuestionId{saved.currentQuestionId, courseId},
        saved.quizTimer, saved.quizDuration, std::move(unwrittenAnswers), saved.quizId};
    co_return state;
}

void DiskCurrentQuizStateStorage::setAside(const QString &reason) const
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString target = filePath() + QStringLiteral(".corrupt-") + stamp;
    // QFile::rename does not overwrite, so a file already bearing this name must go first.
    QFile::remove(target);
    if (QFile::rename(filePath(), target)) {
        qCWarning(lcQuiz).noquote()
            << QStringLiteral("The saved quiz cannot be restored (%1); set aside as %2").arg(reason, target);
    } else {
        qCWarning(lcQuiz).noquote() << QStringLiteral("The saved quiz cannot be restored (%1); removed").arg(reason);
        // If renaming fails the file is deleted instead, so that the next start does not stumble
        // over it again.
        QFile::remove(filePath());
    }
}

} // namespace tavrimo
