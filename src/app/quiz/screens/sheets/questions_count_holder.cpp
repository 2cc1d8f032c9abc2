/*
 * Reads the default course id once for the sheets and turns a missing one into an exception.
 */
#include "quiz/screens/sheets/questions_count_holder.h"

#include "common/reactive/first_value.h"
#include "domain/repositories/user_data/course_user_data_repository.h"

#include <stdexcept>

namespace tavrimo {

QCoro::Task<CourseId> countSheetCourseId(CourseUserDataRepository &courseUserData)
{
    auto reading = firstValue(courseUserData.defaultCourseId());
    const std::optional<CourseId> courseId = co_await std::move(reading);
    // The exception leaves through the co_await in the sheet's load(), which ends before it emits
    // anything.
    if (!courseId)
        throw std::runtime_error("current course id is null");
    CourseId current = *courseId;
    co_return current;
}

} // namespace tavrimo
