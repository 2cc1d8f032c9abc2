#pragma once

#include <QCoroTask>

namespace tavrimo {

class TimerSource;

// Awaits the end of the login on the server as the application quits, for 2 s at most: a server that answers
// later costs the quit no more than that. Never throws: the time limit and every failure end it quietly.
QCoro::Task<> endSessionWithinQuitBudget(QCoro::Task<> ending, TimerSource &timers);

} // namespace tavrimo
