#include "app/startup/app_starting_cubit.h"

#include "app/routing/core_router.h"
#include "app/startup/splash_manager.h"
#include "common/async/run_detached.h"
#include "common/reactive/first_value.h"
#include "domain/repositories/courses_repository.h"
#include "domain/repositories/user_data/course_user_data_repository.h"

namespace tavrimo {

AppStartingCubit::AppStartingCubit(CourseUserDataRepository &courseUserData, CoursesRepository &courses,
                                   CoreRouter &router, QObject *parent)
    : QObject(parent)
{
    runDetached(chooseFirstScreen(courseUserData, courses, router), QStringLiteral("first screen"));
}

// Static: replacing the routes destroys this holder with the start route.
QCoro::Task<> AppStartingCubit::chooseFirstScreen(CourseUserDataRepository &courseUserData, CoursesRepository &courses,
                                                  CoreRouter &router)
{
    try {
        auto reading = firstValue(courseUserData.defaultCourseId());
        const std::optional<CourseId> current = co_await std::move(reading);
        if (current) {
            auto preloading = courses.preloadCache(*current);
            co_await std::move(preloading);
            router.openMainPage(*current);
        } else {
            router.openCoursesPage(true);
        }
    } catch (...) {
        // Whatever failed, the frame must come through; the catalogue works without local data.
        SplashManager::removeSplash();
        router.openCoursesPage(true);
        throw;
    }
    SplashManager::removeSplash();
}

} // namespace tavrimo
