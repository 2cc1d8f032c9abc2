#pragma once

#include "domain/entities/enum_text.h"

namespace tavrimo {

// The phases of a course download or update, in the order they are reported.
enum class CourseDownloadingPhase { testsDownloading, multiCasesDownloading, practiceDownloading, updating };

inline constexpr std::array<const char *, 4> kCourseDownloadingPhaseNames{"testsDownloading", "multiCasesDownloading",
                                                                          "practiceDownloading", "updating"};

inline QString toString(CourseDownloadingPhase value)
{
    return enumText("CourseDownloadingPhase", kCourseDownloadingPhaseNames, value);
}

} // namespace tavrimo
