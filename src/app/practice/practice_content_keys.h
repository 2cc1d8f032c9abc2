#pragma once

#include "data/repositories/stored_course_progress_keys.h"

namespace tavrimo {

class PracticeFileStorageImpl;

// The stations and practice questions of the course's stored practice content; empty when the
// course has none, absent when its file cannot be read.
std::optional<StoredCourseProgressKeys::PracticeKeys> readPracticeContentKeys(const PracticeFileStorageImpl &files,
                                                                              const CourseId &courseId);

} // namespace tavrimo
