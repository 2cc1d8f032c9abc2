#pragma once

#include "practice/quiz/practice_quiz_state_repository.h"

#include <QString>

namespace tavrimo {

class PracticeContent;
class PracticeQuizStateProtoMapper;

// The running practice quiz in "current_practice_quiz.bin" of the cache folder, written whole
// through a temporary file and a rename, so a crash during a write leaves the previous quiz.
class DiskCurrentPracticeQuizStateStorage final : public CurrentPracticeQuizStateStorage {
public:
    static constexpr const char *kFileName = "current_practice_quiz.bin";
    // Far above a quiz over every question of the largest course; anything bigger is not ours.
    static constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;

    // The mapper reads the practice content that `content` loads.
    DiskCurrentPracticeQuizStateStorage(QString cacheFolder, const PracticeQuizStateProtoMapper &mapper,
                                        PracticeContent &content);

    void save(const PracticeQuizInProgressState &state) override;
    // Throws SavedPracticeQuizError for a file that cannot be read back. Waits for the practice content of
    // the saved quiz's course to be loaded: the start does not wait for it before restoring.
    QCoro::Task<std::optional<PracticeQuizInProgressState>> getCurrentQuizState() override;
    void clear() override;

    QString filePath() const;

private:
    QString m_cacheFolder;
    const PracticeQuizStateProtoMapper &m_mapper;
    PracticeContent &m_content;
};

} // namespace tavrimo
