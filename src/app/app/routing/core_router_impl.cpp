#include "app/routing/core_router_impl.h"

#include "app/routing/app_router.h"

#include <algorithm>

namespace tavrimo {

namespace {

// A dialog dismissed, or popped without a value of the expected type, gives none.
template <typename T>
std::optional<T> resultOf(const QVariant &result)
{
    if (result.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return result.value<T>();
}

} // namespace

CoreRouterImpl::CoreRouterImpl(AppRouter &router)
    : m_router(router)
{
}

template <typename T>
QCoro::Task<std::optional<T>> CoreRouterImpl::pushForResult(QString name, QVariant arguments)
{
    QCoro::Task<QVariant> pushed = m_router.push(name, arguments);
    const QVariant result = co_await std::move(pushed);
    co_return resultOf<T>(result);
}

void CoreRouterImpl::openCoursesPage(bool replaceStack)
{
    const QString courses = QStringLiteral("/courses");
    if (replaceStack)
        m_router.replaceRoot(courses);
    else
        m_router.push(courses);
}

void CoreRouterImpl::openMainPage(CourseId courseId)
{
    m_router.replaceRoot(QStringLiteral("/home"), QVariant::fromValue(courseId));
}

void CoreRouterImpl::showNeedUpdateAppDialog()
{
    const QString dialog = QStringLiteral("/need_update_application_dialog");
    if (!m_router.backStack().contains(dialog))
        m_router.push(dialog);
}

QCoro::Task<std::optional<bool>> CoreRouterImpl::showSyncProgressOfferDialog()
{
    return pushForResult<bool>(QStringLiteral("/sync_progress_offer_dialog"));
}

QCoro::Task<bool> CoreRouterImpl::showConfirmCourseUpdateDialog()
{
    const QString dialog = QStringLiteral("/confirm_course_update_dialog");
    for (const QString &busy : {dialog, QStringLiteral("/course_updating_page"),
                                QStringLiteral("/need_update_application_dialog"), QStringLiteral("/courses")}) {
        if (m_router.backStack().contains(busy))
            co_return false;
    }
    QCoro::Task<std::optional<bool>> asked = pushForResult<bool>(dialog);
    const std::optional<bool> answer = co_await std::move(asked);
    co_return answer.value_or(false);
}

QCoro::Task<> CoreRouterImpl::openCourseUpdatingPage(Course course, bool updateTests, bool updateMultiCases,
                                                     bool updatePractice)
{
    const QVariantMap arguments{{QStringLiteral("course"), QVariant::fromValue(course)},
                                {QStringLiteral("updateTests"), updateTests},
                                {QStringLiteral("updateMultiCases"), updateMultiCases},
                                {QStringLiteral("updatePractice"), updatePractice}};
    QCoro::Task<QVariant> pushed = m_router.push(QStringLiteral("/course_updating_page"), arguments);
    co_await std::move(pushed);
}

QCoro::Task<std::optional<bool>> CoreRouterImpl::showConfirmRemovingCourseDialog()
{
    return pushForResult<bool>(QStringLiteral("/remove_course_confirmation_dialog"));
}

void CoreRouterImpl::openNotificationsPage()
{
    m_router.push(QStringLiteral("/notifications_page"));
}

void CoreRouterImpl::openSyncProgressSettingsPage()
{
    m_router.push(QStringLiteral("/sync_progress_settings_page"));
}

QCoro::Task<std::optional<AppAppearance>> CoreRouterImpl::selectAppAppearance(AppAppearance current)
{
    QCoro::Task<QVariant> pushed =
        m_router.push(QStringLiteral("/select_app_appearance_dialog"), QVariant::fromValue(current));
    const QVariant result = co_await std::move(pushed);
    std::optional<AppAppearance> chosen = resultOf<AppAppearance>(result);
    // The dialog's view answers with the scheme's name.
    if (result.metaType() == QMetaType::fromType<QString>()) {
        const QString name = result.toString();
        const auto found = std::find_if(kAppAppearanceNames.begin(), kAppAppearanceNames.end(),
                                        [&name](const char *known) { return name == QLatin1StringView(known); });
        chosen = enumAt<AppAppearance>(kAppAppearanceNames, found - kAppAppearanceNames.begin());
    }
    co_return chosen;
}

} // namespace tavrimo
