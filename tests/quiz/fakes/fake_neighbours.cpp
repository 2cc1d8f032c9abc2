/*
 * Records tooltips and exam attempts instead of acting on them, and replaces chance by a fixed
 * order.
 */
#include "fake_neighbours.h"

#include "common/reactive/first_value.h"

#include <stdexcept>

namespace quiz_testing {

QCoro::Task<> RecordingTooltips::run(TavrimoTooltip tooltip)
{
    shown.append(tooltip);
    co_return;
}

QCoro::Task<> RecordingExamAttempts::run(ExamAttempt attempt)
{
    if (hold) {
        auto waiting = firstValue(m_released.stream());
        co_await std::move(waiting);
    }
    // Checked after the wait, so a held attempt can still be made to fail before its release.
    if (fail)
        throw std::runtime_error("exam attempts box cannot be written");
    submitted.append(attempt);
    co_return;
}

QList<qsizetype> ReversingRandomSource::permutation(qsizetype size)
{
    QList<qsizetype> order;
    order.reserve(size);
    // Size 3 gives 2, 1, 0; the signed index lets the loop end at -1.
    for (qsizetype i = size - 1; i >= 0; --i)
        order.append(i);
    return order;
}

} // namespace quiz_testing
