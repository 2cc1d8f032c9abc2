/*
 * Lets a test check which pages and dialogs are asked for and choose what each dialog answers.
 * Plain page openings return void, while the dialogs with an answer and the course updating page
 * return a task for the caller to await. Such a task can be moved but not copied, so an
 * expectation met more than once needs an action that makes a new task for each call.
 */
#pragma once

#include "app/routing/core_router.h"

#include <gmock/gmock.h>

namespace testing_support {

class MockCoreRouter : public tavrimo::CoreRouter {
public:
    // The override marker makes a signature changed in the base class fail to compile here.
    MOCK_METHOD(void, openCoursesPage, (bool replaceStack), (override));
    MOCK_METHOD(void, openMainPage, (tavrimo::CourseId courseId), (override));
    MOCK_METHOD(void, showNeedUpdateAppDialog, (), (override));
    MOCK_METHOD(QCoro::Task<std::optional<bool>>, showSyncProgressOfferDialog, (), (override));
    MOCK_METHOD(QCoro::Task<bool>, showConfirmCourseUpdateDialog, (), (override));
    MOCK_METHOD(QCoro::Task<>, openCourseUpdatingPage,
                (tavrimo::Course course, bool updateTests, bool updateMultiCases, bool updatePractice), (override));
    MOCK_METHOD(QCoro::Task<std::optional<bool>>, showConfirmRemovingCourseDialog, (), (override));
    MOCK_METHOD(QCoro::Task<std::optional<tavrimo::RemoveCourseProgressParams>>, showRemoveCourseProgressDialog, (),
                (override));
    MOCK_METHOD(QCoro::Task<std::optional<bool>>, showDiscardUnsentProgressDialog, (), (override));
    MOCK_METHOD(QCoro::Task<std::optional<tavrimo::ForeignProgressChoice>>, showForeignProgressDialog, (), (override));
    MOCK_METHOD(void, openNotificationsPage, (), (override));
    MOCK_METHOD(void, openSyncProgressSettingsPage, (), (override));
    MOCK_METHOD(QCoro::Task<std::optional<tavrimo::AppAppearance>>, selectAppAppearance,
                (tavrimo::AppAppearance current), (override));
};

} // namespace testing_support
