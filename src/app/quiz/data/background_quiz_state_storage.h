#pragma once

#include "quiz/domain/current_quiz_state_storage.h"

#include <QObject>
#include <QThreadPool>
#include <mutex>
#include <optional>

namespace tavrimo {

// Writes the running quiz on a worker thread, so the UI thread never waits for the disk. The file
// only ever holds the last change, so a change that has not begun yet is replaced by a newer one;
// a save after a kill loses at most what came after the last finished write. Reads wait until
// everything handed over is on disk.
class BackgroundQuizStateStorage final : public QObject, public CurrentQuizStateStorage {
    Q_OBJECT
public:
    // `disk` is used from the worker thread while a write runs.
    explicit BackgroundQuizStateStorage(CurrentQuizStateStorage &disk, QObject *parent = nullptr);
    // Finishes the change still waiting, so a quit keeps the last state.
    ~BackgroundQuizStateStorage() override;

    // Never throws: a failed write is logged and the previous file stays.
    void save(const QuizStateInProgress &state) override;
    QCoro::Task<std::optional<QuizStateInProgress>> getCurrentQuizState() override;
    void clear() override;

    // Nothing is being written or waits to be.
    bool isIdle() const;

signals:
    // Everything handed over is written; emitted on the owner's thread.
    void idle();

private:
    // The state to save, or none to remove the file.
    using Change = std::optional<QuizStateInProgress>;

    void hand(Change change);
    void writeWaiting();

    CurrentQuizStateStorage &m_disk;
    QThreadPool m_worker;
    mutable std::mutex m_mutex;
    std::optional<Change> m_waiting;
    bool m_writing = false;
};

} // namespace tavrimo
