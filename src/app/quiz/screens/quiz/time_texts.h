#pragma once

#include <QString>
#include <chrono>

namespace tavrimo {

// "mm:ss": whole minutes (not limited to 59) and seconds, each at least two digits.
QString countdownText(int seconds);
// "hh:mm:ss": hours not limited to 23, each part at least two digits.
QString elapsedText(std::chrono::milliseconds elapsed);

} // namespace tavrimo
