#pragma once

namespace tavrimo {

// Debug lines (qDebug) go nowhere in this build; warnings and errors still reach the log.
void discardDebugOutput();

} // namespace tavrimo
