#pragma once

#include <QByteArray>
#include <QString>

namespace testing_support {

// Decrypted content of the clinical-case and practice files, hand-encoded by field number
// because their message definitions are not in this build yet. Small but complete: one case with
// an image in its text, one topic; one station whose test holds one question of each of the four
// kinds. Replace with the generated messages once those definitions land.
QByteArray placeholderTaskVersion(int version);
QByteArray placeholderTasksInfo(const QString &courseId, int version);
QByteArray placeholderPracticeIndex(const QString &hash);
QByteArray placeholderPracticeData(const QString &hash);

// The image names the placeholder case text refers to.
inline const char *const kPlaceholderTaskImages[] = {"table_1", "ecg_1"};

} // namespace testing_support
