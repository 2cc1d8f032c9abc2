#pragma once

#include <QCoroTask>

namespace tavrimo {

class CrashReporter;

// Awaits a write of the user's progress made on the way through a quiz. A failure is logged and
// reported but not passed on: the quiz goes on and finishes without that write.
QCoro::Task<> awaitProgressWrite(QCoro::Task<> write, CrashReporter &reporter, const char *what);

} // namespace tavrimo
