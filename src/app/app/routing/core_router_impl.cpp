/*
 * Turns app-wide navigation calls into pushes and root replacements on the app router, and turns
 * what a popped route leaves behind into typed answers. Results arrive as a QVariant and are
 * checked for their exact type before they are read, so a dismissal or an unexpected value becomes
 * an empty optional and not a default. Nothing is remembered between calls: where a second copy of
 * a dialog must be prevented, the router's back stack is asked at that moment.
 */
#include "app/routing/core_router_impl.h"

#include "app/routing/app_router.h"
#include "app/routing/app_routes.h"

#include <algorithm>

namespace tavrimo {

namespace {

// A dialog dismissed, or popped without a value of the expected type, gives none.
template <typename T>
std::optional<T> resultOf(const QVariant &result)
{
    // The exact type is compared because QVariant converts freely: read as bool, a popped text
    // "no" would come out as true, and a route popped with nothing would come out as false, an
    // answer nobody gave.
    if (result.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return result.value<T>();
}

std::optional<RemoveCourseProgressParams> removalParamsOf(const QVariant &result)
{
    if (result.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    const QVariantMap ticks = result.toMap();
    // Engaged from the start so that the loop can write the fields through member pointers; each
    // of the three is overwritten before the value is returned.
    std::optional<RemoveCourseProgressParams> params{std::in_place};
    for (const auto &[name, tick] :
         {std::pair{"removeTests", &RemoveCourseProgressParams::removeTests},
          std::pair{"removeMultiCases", &RemoveCourseProgressParams::removeMultiCases},
          std::pair{"removePracticeStations", &RemoveCourseProgressParams::removePracticeStations}}) {
        // A missing key gives an invalid QVariant, which fails the type check. A map holding just
        // removeTests = true is therefore no answer at all, instead of one with the other two
        // ticks off.
        const QVariant value = ticks.value(QLatin1String(name));
        if (value.metaType() != QMetaType::fromType<bool>())
            return std::nullopt;
        (*params).*tick = value.toBool();
    }
    return params;
}

} // namespace

CoreRouterImpl::CoreRouterImpl(AppRouter &router) : m_router(router) {}

// The name and arguments are taken by value, so they live in the coroutine's frame while the
// dialog is open, whatever becomes of the caller's own strings.
template <typename T>
QCoro::Task<std::optional<T>> CoreRouterImpl::pushForResult(QString name, QVariant arguments)
{
    QCoro::Task<QVariant> pushed = m_router.push(name, arguments);
    const QVariant result = co_await std::move(pushed);
    co_return resultOf<T>(result);
}

void CoreRouterImpl::openCoursesPage(bool replaceStack)
{
    const QString courses = app_routes::courses;
    if (replaceStack)
        m_router.replaceRoot(courses);
    else
        m_router.push(courses);
}

void CoreRouterImpl::openMainPage(CourseId courseId)
{
    // The id travels as a QVariant holding a CourseId, so the page has to read it back as that
    // same type.
    m_router.replaceRoot(app_routes::home, QVariant::fromValue(courseId));
}

void CoreRouterImpl::showNeedUpdateAppDialog()
{
    const QString dialog = app_routes::needUpdateApplicationDialog;
    if (!m_router.backStack().contains(dialog))
        m_router.push(dialog);
}

QCoro::Task<std::optional<bool>> CoreRouterImpl::showSyncProgressOfferDialog()
{
    return pushForResult<bool>(app_routes::syncProgressOfferDialog);
}

QCoro::Task<bool> CoreRouterImpl::showConfirmCourseUpdateDialog()
{
    const QString dialog = app_routes::confirmCourseUpdateDialog;
    // A name counts wherever it stands in the back stack, not just on top: with the course list
    // lying under another page the answer is still false. The confirmation dialog is in the list
    // too, which makes a second question end at once.
    for (const QLatin1StringView busy : {app_routes::confirmCourseUpdateDialog, app_routes::courseUpdating,
                                         app_routes::needUpdateApplicationDialog, app_routes::courses}) {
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
    // The update page's builder looks these values up by the same spelling. There a missing flag
    // reads as false, while a missing course throws.
    const QVariantMap arguments{{QStringLiteral("course"), QVariant::fromValue(course)},
                                {QStringLiteral("updateTests"), updateTests},
                                {QStringLiteral("updateMultiCases"), updateMultiCases},
                                {QStringLiteral("updatePractice"), updatePractice}};
    QCoro::Task<QVariant> pushed = m_router.push(app_routes::courseUpdating, arguments);
    co_await std::move(pushed);
}

QCoro::Task<std::optional<bool>> CoreRouterImpl::showConfirmRemovingCourseDialog()
{
    return pushForResult<bool>(app_routes::removeCourseConfirmationDialog);
}

QCoro::Task<std::optional<RemoveCourseProgressParams>> CoreRouterImpl::showRemoveCourseProgressDialog()
{
    QCoro::Task<QVariant> pushed = m_router.push(app_routes::removeCourseProgressDialog);
    const QVariant result = co_await std::move(pushed);
    std::optional<RemoveCourseProgressParams> params = removalParamsOf(result);
    co_return params;
}

QCoro::Task<std::optional<bool>> CoreRouterImpl::showDiscardUnsentProgressDialog()
{
    return pushForResult<bool>(app_routes::discardUnsentProgressDialog);
}

QCoro::Task<std::optional<ForeignProgressChoice>> CoreRouterImpl::showForeignProgressDialog()
{
    const QString dialog = app_routes::foreignProgressDialog;
    std::optional<ForeignProgressChoice> choice;
    // The choice is still empty here, so a second question returns without an answer and leaves
    // the open dialog alone.
    if (m_router.backStack().contains(dialog))
        co_return choice;
    QCoro::Task<std::optional<QString>> asked = pushForResult<QString>(dialog);
    const std::optional<QString> answer = co_await std::move(asked);
    // An empty optional equals no string, so a dismissed dialog passes both comparisons and stays
    // without a choice, as does any other text.
    if (answer == QStringLiteral("upload"))
        choice = ForeignProgressChoice::upload;
    else if (answer == QStringLiteral("discard"))
        choice = ForeignProgressChoice::discard;
    co_return choice;
}

void CoreRouterImpl::openNotificationsPage()
{
    m_router.push(app_routes::notifications);
}

void CoreRouterImpl::openSyncProgressSettingsPage()
{
    m_router.push(app_routes::syncProgressSettings);
}

QCoro::Task<std::optional<AppAppearance>> CoreRouterImpl::selectAppAppearance(AppAppearance current)
{
    QCoro::Task<QVariant> pushed = m_router.push(app_routes::selectAppAppearanceDialog, QVariant::fromValue(current));
    const QVariant result = co_await std::move(pushed);
    std::optional<AppAppearance> chosen = resultOf<AppAppearance>(result);
    // The dialog's view answers with the scheme's name.
    if (result.metaType() == QMetaType::fromType<QString>()) {
        const QString name = result.toString();
        const auto found = std::find_if(kAppAppearanceNames.begin(), kAppAppearanceNames.end(),
                                        [&name](const char *known) { return name == QLatin1StringView(known); });
        // The position of the name in the array selects the enum value, so the names have to stay
        // in the enum's order. For an unknown name the position passed is the array's size, one
        // past the last entry.
        chosen = enumAt<AppAppearance>(kAppAppearanceNames, found - kAppAppearanceNames.begin());
    }
    co_return chosen;
}

} // namespace tavrimo
