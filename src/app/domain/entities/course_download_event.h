#pragma once

#include "domain/entities/course_downloading_phase.h"

#include <exception>
#include <variant>

namespace tavrimo {

// The download or update went through every phase; the content is stored.
struct CourseDownloadFinished {
    bool operator==(const CourseDownloadFinished &) const = default;
};

// The download or update stopped with this error; see the repository for what stays stored.
struct CourseDownloadFailed {
    std::exception_ptr error;

    bool operator==(const CourseDownloadFailed &) const = default;
};

// What a running course download or update reports: its phases in order, then exactly one of
// finished or failed, after which nothing more comes.
using CourseDownloadEvent = std::variant<CourseDownloadingPhase, CourseDownloadFinished, CourseDownloadFailed>;

inline bool isFinal(const CourseDownloadEvent &event)
{
    return !std::holds_alternative<CourseDownloadingPhase>(event);
}

} // namespace tavrimo
