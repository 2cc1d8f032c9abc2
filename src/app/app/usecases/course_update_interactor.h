#pragma once

#include "domain/entities/course_check_update.h"

#include <QCoroTask>

namespace tavrimo {

class CoreRouter;

// Offers a found course update and, once the user agrees, opens the updating page.
class CourseUpdateInteractor {
public:
    explicit CourseUpdateInteractor(CoreRouter &router) : m_router(router) {}

    // Completes once the offer was answered and the page asked to open; the page is not awaited.
    QCoro::Task<> run(CourseCheckUpdateResult result);

private:
    CoreRouter &m_router;
};

} // namespace tavrimo
