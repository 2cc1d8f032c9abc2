#pragma once

#include "quiz/domain/current_quiz_state_storage.h"

#include <QString>

namespace tavrimo {

class CourseUserDataRepository;
class QuestionsRepository;
struct SavedQuiz;

// The running quiz in "current_exam.bin" of the cache folder, written whole through a temporary
// file and a rename, so a crash during a write leaves the previous quiz (and the temporary, which
// the next start removes). Only a quiz of the current course is read back.
class DiskCurrentQuizStateStorage final : public CurrentQuizStateStorage {
public:
    static constexpr const char *kFileName = "current_exam.bin";
    // Far above a quiz over the largest course; anything bigger is not ours.
    static constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;

    DiskCurrentQuizStateStorage(QString cacheFolder, QuestionsRepository &questions,
                                CourseUserDataRepository &courseUserData);

    void save(const QuizStateInProgress &state) override;
    QCoro::Task<std::optional<QuizStateInProgress>> getCurrentQuizState() override;
    void clear() override;

    QString filePath() const;

private:
    QCoro::Task<QuizStateInProgress> rebuild(SavedQuiz saved);
    SavedQuiz readSaved() const;
    void setAside(const QString &reason) const;

    QString m_cacheFolder;
    QuestionsRepository &m_questions;
    CourseUserDataRepository &m_courseUserData;
};

} // namespace tavrimo
