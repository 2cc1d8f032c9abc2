#pragma once

#include <QCoroTask>
#include <QObject>

namespace tavrimo {

class CoreRouter;
class CourseUserDataRepository;
class CoursesRepository;

// The holder of the start route: without a current course the catalogue becomes the only route;
// with one its caches are loaded and its home page becomes the only route. Then the first frame
// is let through.
class AppStartingCubit : public QObject {
    Q_OBJECT
public:
    AppStartingCubit(CourseUserDataRepository &courseUserData, CoursesRepository &courses, CoreRouter &router,
                     QObject *parent = nullptr);

private:
    static QCoro::Task<> chooseFirstScreen(CourseUserDataRepository &courseUserData, CoursesRepository &courses,
                                           CoreRouter &router);
};

} // namespace tavrimo
