/*
 * Declares the app-wide navigation as an implementation over one AppRouter, so that callers
 * holding a CoreRouter need to know neither the route names nor the QVariant results behind the
 * answers.
 */
#pragma once

#include "app/routing/core_router.h"

namespace tavrimo {

class AppRouter;

class CoreRouterImpl : public CoreRouter {
public:
    explicit CoreRouterImpl(AppRouter &router);

    void openCoursesPage(bool replaceStack) override;
    void openMainPage(CourseId courseId) override;
    void showNeedUpdateAppDialog() override;
    QCoro::Task<std::optional<bool>> showSyncProgressOfferDialog() override;
    QCoro::Task<bool> showConfirmCourseUpdateDialog() override;
    QCoro::Task<> openCourseUpdatingPage(Course course, bool updateTests, bool updateMultiCases,
                                         bool updatePractice) override;
    QCoro::Task<std::optional<bool>> showConfirmRemovingCourseDialog() override;
    QCoro::Task<std::optional<RemoveCourseProgressParams>> showRemoveCourseProgressDialog() override;
    QCoro::Task<std::optional<bool>> showDiscardUnsentProgressDialog() override;
    QCoro::Task<std::optional<ForeignProgressChoice>> showForeignProgressDialog() override;
    void openNotificationsPage() override;
    void openSyncProgressSettingsPage() override;
    QCoro::Task<std::optional<AppAppearance>> selectAppAppearance(AppAppearance current) override;

private:
    // The body is in the .cpp file, which is enough because the template is private and its
    // callers are there too.
    template <typename T>
    QCoro::Task<std::optional<T>> pushForResult(QString name, QVariant arguments = {});

    // Not owned: the router has to outlive this object.
    AppRouter &m_router;
};

} // namespace tavrimo
