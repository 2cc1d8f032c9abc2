/*
 * Supplies gMock versions of three repository interfaces so that use cases can run without the
 * real repositories. A test sets expectations on the methods its use case should reach and returns
 * ready-made tasks from them. The classes hold no logic of their own, and the use case tests wrap
 * them in `StrictMock` to turn any other call into a failure.
 */
#pragma once

#include "domain/repositories/courses_repository.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "domain/repositories/user_settings_repository.h"

#include <gmock/gmock.h>

namespace testing_support {

// `override` makes the compiler reject a mock whose signature no longer matches the interface, so
// a change to a method of `CoursesRepository` has to be repeated here.
class MockCoursesRepository : public tavrimo::CoursesRepository {
public:
    MOCK_METHOD(QCoro::Task<QList<tavrimo::Course>>, getDownloadedCourses, (), (override));
    MOCK_METHOD(QCoro::Task<std::optional<tavrimo::Course>>, getDownloadedCourseInfo, (tavrimo::CourseId courseId),
                (override));
    MOCK_METHOD(tavrimo::Stream<std::optional<tavrimo::DetailedCourseInfo>>, watchCurrentCourseInfo, (), (override));
    MOCK_METHOD(tavrimo::Stream<bool>, watchIsMultiCasesAvailable, (tavrimo::CourseId courseId), (override));
    MOCK_METHOD(tavrimo::Stream<bool>, watchIsPracticeAvailable, (tavrimo::CourseId courseId), (override));
    MOCK_METHOD(tavrimo::Stream<tavrimo::CourseDownloadEvent>, downloadCourse, (tavrimo::Course course), (override));
    MOCK_METHOD(tavrimo::Stream<tavrimo::CourseDownloadEvent>, downloadCourseUpdate,
                (tavrimo::Course course, bool updateMultiCases, bool updatePractice, bool updateTests), (override));
    MOCK_METHOD(QCoro::Task<tavrimo::CourseCheckUpdateOutcome>, checkCourseUpdates, (tavrimo::CourseId courseId),
                (override));
    // An expectation on a task method needs an action that returns a task, such as `completed()`
    // or `failed()`, as the use case awaits what comes back.
    MOCK_METHOD(QCoro::Task<>, removeCourse, (tavrimo::CourseId courseId), (override));
    MOCK_METHOD(QCoro::Task<>, removeLeftovers, (), (override));
    // Separate from `preloadCases`; opening a course is expected to call both, this one first.
    MOCK_METHOD(QCoro::Task<>, preloadCache, (tavrimo::CourseId courseId), (override));
    MOCK_METHOD(QCoro::Task<>, preloadPracticeCache, (tavrimo::CourseId courseId), (override));
    MOCK_METHOD(QCoro::Task<>, ensureQuestionCache, (tavrimo::CourseId courseId), (override));
    MOCK_METHOD(QCoro::Task<>, preloadCases, (tavrimo::CourseId courseId), (override));
};

class MockCourseUserDataRepository : public tavrimo::CourseUserDataRepository {
public:
    MOCK_METHOD(tavrimo::Stream<std::optional<tavrimo::CourseId>>, defaultCourseId, (), (override));
    MOCK_METHOD(QCoro::Task<>, updateDefaultCourseId, (tavrimo::CourseId courseId), (override));
};

// The getters are const in the interface, so their mocks carry `const` as well; without it they
// would be new methods and `override` would not compile.
class MockUserSettingsRepository : public tavrimo::UserSettingsRepository {
public:
    MOCK_METHOD(tavrimo::Stream<tavrimo::AppAppearance>, appearance, (), (const, override));
    MOCK_METHOD(QCoro::Task<>, saveAppearance, (tavrimo::AppAppearance appearance), (override));
    MOCK_METHOD(bool, isProgressSyncEnabled, (), (const, override));
    MOCK_METHOD(QCoro::Task<>, setProgressSyncEnabled, (bool enabled), (override));
    MOCK_METHOD(bool, isSyncOfferDialogShown, (), (const, override));
    MOCK_METHOD(QCoro::Task<>, setSyncOfferDialogShown, (), (override));
    MOCK_METHOD(std::optional<QDateTime>, lastUpdateCheckTime, (), (const, override));
    MOCK_METHOD(QCoro::Task<>, setLastUpdateCheckTime, (QDateTime time), (override));
    MOCK_METHOD(bool, isUserDataMigrated, (), (const, override));
    MOCK_METHOD(QCoro::Task<>, setUserDataMigrated, (), (override));
    MOCK_METHOD(bool, isMultiCasesDataMigrated, (), (const, override));
    MOCK_METHOD(QCoro::Task<>, setMultiCasesDataMigrated, (), (override));
};

} // namespace testing_support
