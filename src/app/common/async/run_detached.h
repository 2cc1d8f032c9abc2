#pragma once

#include <QCoroTask>
#include <QString>

namespace tavrimo {

// Lets a task run on without anyone awaiting it. Its failure is caught and reported as an unawaited
// failure naming the work; the task must own (or guard) everything it uses.
void runDetached(QCoro::Task<> task, QString what);

} // namespace tavrimo
