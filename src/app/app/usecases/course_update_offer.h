#pragma once

#include "domain/entities/course_check_update.h"

#include <QCoroTask>

namespace tavrimo {

class CoreRouter;

// Offers a found course update and, once the user agrees, opens the updating page. A free coroutine
// over the app-long router and its own copy of the result: nothing it reads dies while the dialog waits.
// Completes once the offer was answered and the page asked to open; the page is not awaited.
QCoro::Task<> offerCourseUpdate(CoreRouter &router, CourseCheckUpdateResult result);

} // namespace tavrimo
