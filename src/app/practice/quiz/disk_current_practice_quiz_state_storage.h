#pragma once

#include "practice/quiz/practice_quiz_state_repository.h"

#include <QString>

namespace tavrimo {

class PracticeQuizStateProtoMapper;

// The running practice quiz in "current_practice_quiz.bin" of the cache folder, written whole
// through a temporary file and a rename, so a crash during a write leaves the previous quiz.
class DiskCurrentPracticeQuizStateStorage final : public CurrentPracticeQuizStateStorage {
public:
    static constexpr const char *kFileName = "current_practice_quiz.bin";
    // Far above a quiz over every question of the largest course; anything bigger is not ours.
    static constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;

    DiskCurrentPracticeQuizStateStorage(QString cacheFolder, const PracticeQuizStateProtoMapper &mapper);

    void save(const PracticeQuizInProgressState &state) override;
    // Throws SavedPracticeQuizError for a file that cannot be read back.
    QCoro::Task<std::optional<PracticeQuizInProgressState>> getCurrentQuizState() override;
    void clear() override;

    QString filePath() const;

private:
    QString m_cacheFolder;
    const PracticeQuizStateProtoMapper &m_mapper;
};

} // namespace tavrimo
