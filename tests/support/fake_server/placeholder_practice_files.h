#pragma once

#include <QByteArray>
#include <QString>

namespace testing_support {

// Decrypted content of the practice files, hand-encoded by field number because their message
// definitions are not in this build yet. Small but complete: one station whose test holds one
// question of each of the four kinds. Replace with the generated messages once those land.
QByteArray placeholderPracticeIndex(const QString &hash);
QByteArray placeholderPracticeData(const QString &hash);

} // namespace testing_support
