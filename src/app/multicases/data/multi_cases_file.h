#pragma once

#include "multicases/domain/multi_cases.h"

#include <QByteArray>

namespace tavrimo {

// The course's case content from the decrypted bytes of its "data.bin"; throws on bytes that
// do not parse. Numbers and question ids follow the places in the file.
MultiCases multiCasesFromFile(const QByteArray &plain, const CourseId &courseId);

// The content version from the decrypted bytes of "index.bin".
int multiCasesVersionFromFile(const QByteArray &plain);

} // namespace tavrimo
