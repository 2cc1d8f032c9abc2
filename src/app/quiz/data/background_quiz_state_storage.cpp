/*
 * Passes changes from the caller to a worker through a single slot, m_waiting, guarded together
 * with m_writing by m_mutex. The worker loop empties the slot until nothing is left, then posts
 * the idle signal that waiting reads listen for.
 */
#include "quiz/data/background_quiz_state_storage.h"

#include "common/logging/log_categories.h"

#include <QCoroSignal>

namespace tavrimo {

BackgroundQuizStateStorage::BackgroundQuizStateStorage(CurrentQuizStateStorage &disk, QObject *parent)
    : QObject(parent),
      m_disk(disk)
{
    // One writer, so changes reach the file in the order they were made.
    m_worker.setMaxThreadCount(1);
    m_worker.setExpiryTimeout(-1);
}

BackgroundQuizStateStorage::~BackgroundQuizStateStorage()
{
    // The worker task uses this object and the disk, so neither may go before it ends.
    m_worker.waitForDone();
}

void BackgroundQuizStateStorage::save(const QuizStateInProgress &state)
{
    hand(state);
}

void BackgroundQuizStateStorage::clear()
{
    hand(std::nullopt);
}

bool BackgroundQuizStateStorage::isIdle() const
{
    const std::lock_guard lock(m_mutex);
    return !m_writing && !m_waiting;
}

void BackgroundQuizStateStorage::hand(Change change)
{
    {
        const std::lock_guard lock(m_mutex);
        // A clear still fills the slot: it then holds an empty Change, which differs from an empty
        // slot. If B and C arrive while A is being written, C replaces B and the disk sees A, then
        // C.
        m_waiting = std::move(change);
        if (m_writing)
            return;
        m_writing = true;
    }
    m_worker.start([this] { writeWaiting(); });
}

void BackgroundQuizStateStorage::writeWaiting()
{
    for (;;) {
        Change change;
        {
            const std::lock_guard lock(m_mutex);
            // Finding the slot empty and resetting m_writing happen under one lock, so a change
            // handed over just afterwards starts a new task instead of being stranded.
            if (!m_waiting) {
                m_writing = false;
                break;
            }
            change = std::move(*m_waiting);
            m_waiting.reset();
        }
        try {
            if (change)
                m_disk.save(*change);
            else
                m_disk.clear();
        } catch (const std::exception &error) {
            qCWarning(lcQuiz).noquote() << "The running quiz was not saved:" << error.what();
        }
    }
    QMetaObject::invokeMethod(
        this, [this] { emit idle(); }, Qt::QueuedConnection);
}

QCoro::Task<std::optional<QuizStateInProgress>> BackgroundQuizStateStorage::getCurrentQuizState()
{
    // Checked again after each signal, since another change may have arrived before this coroutine
    // resumes.
    while (!isIdle()) {
        auto written = qCoro(this, &BackgroundQuizStateStorage::idle);
        co_await std::move(written);
    }
    auto reading = m_disk.getCurrentQuizState();
    std::optional<QuizStateInProgress> state = co_await std::move(reading);
    co_return state;
}

} // namespace tavrimo

#include "moc_background_quiz_state_storage.cpp"
