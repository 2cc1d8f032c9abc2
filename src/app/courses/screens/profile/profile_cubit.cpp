/*
 * Builds the profile's lists of rows from the state and runs the action behind a tapped row. The
 * constructor starts load(), which reads the course once and then follows the appearance and the
 * login, each pair becoming a new ready state. Rows are plain maps that carry an action key;
 * onRowTapped matches that key to a handler, and the handlers pass the work to the navigation.
 * Where a handler deals with a failure, it tells the page through messageShown.
 */
#include "courses/screens/profile/profile_cubit.h"

#include "common/async/run_detached.h"
#include "courses/screens/profile/profile_labels.h"
#include "courses/screens/profile/profile_ports.h"
#include "domain/repositories/courses_repository.h"
#include "domain/repositories/user_settings_repository.h"

#include <QPointer>
#include <QVariantMap>

namespace tavrimo {

namespace {

// These keys are written into the rows and compared in onRowTapped. A row with a new key also
// needs a branch there, or its tap does nothing.
const QString kAppearance = QStringLiteral("appearance");
const QString kChangeCourse = QStringLiteral("changeCourse");
const QString kSyncProgress = QStringLiteral("syncProgress");
const QString kNotifications = QStringLiteral("notifications");
const QString kRemoveProgress = QStringLiteral("removeProgress");
const QString kRemoveCourse = QStringLiteral("removeCourse");
const QString kFaq = QStringLiteral("faq");
const QString kCommunity = QStringLiteral("community");
const QString kLinkNotOpened = QStringLiteral("Не удалось открыть ссылку в браузере");

// hasSubtitle is separate from the text so that a row can keep the line while its subtitle is
// still empty. The icon is a bare file name; the resource folder is added here.
QVariantMap row(const QString &action, const QString &title, const QString &icon, const QString &subtitle,
                bool hasSubtitle, bool chevron = true)
{
    return {{QStringLiteral("action"), action},
            {QStringLiteral("title"), title},
            {QStringLiteral("icon"), QStringLiteral("qrc:/assets/profile/") + icon},
            {QStringLiteral("subtitle"), subtitle},
            {QStringLiteral("hasSubtitle"), hasSubtitle},
            {QStringLiteral("chevron"), chevron}};
}

} // namespace

ProfileCubit::ProfileCubit(CourseId courseId, CoursesRepository &courses, ProfileAccount &account,
                           UserSettingsRepository &settings, ProfileNavigation &navigation, QObject *parent)
    : StateHolder(ProfileStateEmpty{}, parent),
      m_courseId(std::move(courseId)),
      m_courses(courses),
      m_account(account),
      m_settings(settings),
      m_navigation(navigation)
{
    // Both lists are registered before load() starts, so the first ready state already finds them
    // in place.
    notifyListSeparately(&ProfileCubit::settingsRows, &ProfileCubit::settingsRowsChanged);
    notifyListSeparately(&ProfileCubit::settingsTiles, &ProfileCubit::settingsTilesChanged);
    runDetached(load(), QStringLiteral("profile load"));
}

QCoro::Task<> ProfileCubit::load()
{
    // Taken before the wait and tested right after it, before any member is touched, so an
    // outdated load stops there. A course that is not found also ends the load, and the page stays
    // empty.
    const LoadToken token = startLoad();
    auto reading = m_courses.getDownloadedCourseInfo(m_courseId);
    const std::optional<Course> course = co_await std::move(reading);
    if (!token.isCurrent() || !course)
        co_return;
    // The account state is narrowed to a yes or no and repeats are dropped: a change that leaves
    // the user logged in causes no new page state.
    const Stream<bool> loggedIn =
        m_account.state()
            .map([](const ProfileAccountState &s) { return s.kind == ProfileAccountState::Kind::loggedIn; })
            .distinct();
    // Captured by value below, because the callback goes on running after this coroutine and its
    // locals are gone. The course therefore stays the one read here.
    const Course current = *course;
    // A ready state needs both inputs, so the page stays empty until the appearance and the login
    // are both known.
    m_subscription = combineLatest(
                         [current](const AppAppearance &appearance, const bool &isLoggedIn) {
                             return ProfileStateReady{current, appearance, isLoggedIn};
                         },
                         m_settings.appearance(), loggedIn)
                         .subscribe([this](const ProfileStateReady &ready) { emitState(ready); });
}

// Makes the rows for both layouts, which differ in order once there is an account. Small:
// appearance, course, sync, notifications, remove progress, remove course. Large: appearance,
// course, remove progress, sync, notifications, remove course. Without an account, or before the
// state is ready, both give the same four in the same order.
QVariantList ProfileCubit::rows(bool large) const
{
    const auto *ready = std::get_if<ProfileStateReady>(&state());
    const QString appearance = ready ? profile_labels::appearanceLabel(ready->currentAppearance) : QString();
    const QString course = ready ? profile_labels::courseLabel(ready->currentCourse) : QString();
    // Small rows keep the line of a second text even before it is known, so they do not jump.
    const auto hasSubtitle = [large](const QString &text) { return !large || !text.isEmpty(); };
    // Before the state is ready the appearance text is empty: a small row still has hasSubtitle
    // true, a large one false.
    const QVariantMap appearanceRow = row(kAppearance, QStringLiteral("Оформление"), QStringLiteral("change_theme.svg"),
                                          appearance, hasSubtitle(appearance));
    const QVariantMap courseRow = row(kChangeCourse, QStringLiteral("Переключить специальность"),
                                      QStringLiteral("change_course.svg"), course, hasSubtitle(course));
    const QVariantMap removeProgressRow =
        row(kRemoveProgress, QStringLiteral("Удалить прогресс"), QStringLiteral("remove.svg"), {}, false);
    const QVariantMap removeCourseRow = row(kRemoveCourse, QStringLiteral("Удалить специальность"),
                                            QStringLiteral("remove.svg"), course, hasSubtitle(course));
    QVariantList rows{appearanceRow, courseRow};
    if (large)
        rows.append(removeProgressRow);
    // Both need an account: the server keeps the progress and sends the reminders.
    if (ready && ready->isSyncProgressAvailable) {
        rows.append(row(kSyncProgress, QStringLiteral("Синхронизация прогресса"), QStringLiteral("sync_progress.svg"),
                        {}, false));
        rows.append(row(kNotifications, QStringLiteral("Уведомления"), QStringLiteral("notifications.svg"), {}, false));
    }
    if (!large)
        rows.append(removeProgressRow);
    rows.append(removeCourseRow);
    return rows;
}

QVariantList ProfileCubit::settingsRows() const
{
    return rows(false);
}

QVariantList ProfileCubit::settingsTiles() const
{
    return rows(true);
}

// Reads no state, so the two entries are the same before and after loading; the layouts differ
// only in the chevron.
QVariantList ProfileCubit::support(bool chevron)
{
    return {row(kFaq, QStringLiteral("Часто задаваемые вопросы"), QStringLiteral("faq.svg"), {}, false, chevron),
            row(kCommunity, QStringLiteral("Наша группа ВКонтакте"), QStringLiteral("vk.svg"), {}, false, chevron)};
}

QVariantList ProfileCubit::supportRows() const
{
    return support(true);
}

QVariantList ProfileCubit::supportTiles() const
{
    return support(false);
}

// An action that matches no key is ignored. The branches that wait for a result run detached, so
// the tap returns without waiting for them to finish.
void ProfileCubit::onRowTapped(const QString &action)
{
    if (action == kAppearance)
        runDetached(changeAppearance(), QStringLiteral("appearance change"));
    else if (action == kChangeCourse)
        changeCurrentCourse();
    else if (action == kSyncProgress)
        openSyncProgressPage();
    else if (action == kNotifications)
        m_navigation.openNotificationsPage();
    else if (action == kRemoveProgress)
        runDetached(removeCourseProgress(), QStringLiteral("course progress removal"));
    else if (action == kRemoveCourse)
        runDetached(removeCourse(), QStringLiteral("course removal"));
    else if (action == kFaq)
        onFaqTap();
    else if (action == kCommunity)
        openVk();
}

QCoro::Task<> ProfileCubit::changeAppearance()
{
    const auto *ready = std::get_if<ProfileStateReady>(&state());
    // The change starts from the current appearance, which is unknown until the state is ready.
    if (!ready)
        co_return;
    QPointer<ProfileCubit> self(this);
    // The appearance is read before the wait: a new choice replaces the state, and the ready
    // pointer must not be used after that.
    auto changing = m_navigation.changeAppearance(ready->currentAppearance);
    try {
        co_await std::move(changing);
    } catch (const std::exception &) {
        // Shown until the next start, which would bring the old one back without a word.
        if (self)
            emit self->messageShown(QStringLiteral("Не удалось сохранить оформление: недостаточно места на диске "
                                                   "или нет доступа к папке данных."));
    }
}

void ProfileCubit::changeCurrentCourse()
{
    m_navigation.openCoursesPage(false);
}

void ProfileCubit::openSyncProgressPage()
{
    m_navigation.openSyncProgressSettingsPage();
}

QCoro::Task<> ProfileCubit::removeCourseProgress()
{
    QPointer<ProfileCubit> self(this);
    auto removing = m_navigation.removeCourseProgress(m_courseId);
    // An exception thrown inside the awaited task comes out at the co_await, so this is where it
    // is caught. On success no message is shown here.
    try {
        co_await std::move(removing);
    } catch (const std::exception &) {
        // Nothing was removed: the server could not be reached or refused.
        if (self)
            emit self->messageShown(QStringLiteral("Не удалось удалить прогресс, попробуйте позже"));
    }
}

// Touches no member after the wait, so unlike the two handlers above it needs no guarded pointer
// to this object.
QCoro::Task<> ProfileCubit::removeCourse()
{
    auto removing = m_navigation.removeCourse(m_courseId);
    co_await std::move(removing);
}

// The answer comes at once as a bool, so there is no wait here and the message can be sent
// directly.
void ProfileCubit::onFaqTap()
{
    if (!m_navigation.openFaq())
        emit messageShown(kLinkNotOpened);
}

void ProfileCubit::openVk()
{
    if (!m_navigation.openCommunity())
        emit messageShown(kLinkNotOpened);
}

void ProfileCubit::close()
{
    // Goes first because the subscriber emits states on this object, which must stop before the
    // base closes.
    m_subscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_profile_cubit.cpp"
