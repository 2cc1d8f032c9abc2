#pragma once

#include "common/reactive/stream.h"
#include "domain/entities/course_id.h"
#include "domain/entities/home_pages.h"

#include <QList>

namespace tavrimo {

class CoursesRepository;

// The home tabs a course offers: practice and clinical cases only when the course has them.
class LoadAvailablePagesInteractor {
public:
    explicit LoadAvailablePagesInteractor(CoursesRepository &courses);

    // Nothing until both flags are known; a list equal to the previous one is not repeated.
    Stream<QList<HomePages>> watch(CourseId courseId);

private:
    CoursesRepository &m_courses;
};

} // namespace tavrimo
