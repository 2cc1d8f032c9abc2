#pragma once

#include <QCoroTask>
#include <vector>

namespace tavrimo {

// Awaits every task (all already running) and, once all have ended, rethrows the first failure.
QCoro::Task<> awaitAll(std::vector<QCoro::Task<>> tasks);

} // namespace tavrimo
