#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "domain/app_appearance.h"
#include "domain/entities/course.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQmlIntegration>
#include <variant>

namespace tavrimo {

class CoursesRepository;
class ProfileAccount;
class ProfileNavigation;
class UserSettingsRepository;

struct ProfileStateEmpty {
    static constexpr const char *kind = "empty";
    bool operator==(const ProfileStateEmpty &) const = default;
};

struct ProfileStateReady {
    static constexpr const char *kind = "ready";
    Course currentCourse;
    AppAppearance currentAppearance = AppAppearance::system;
    bool isSyncProgressAvailable = false;
    bool operator==(const ProfileStateReady &) const = default;
};

using ProfileState = std::variant<ProfileStateEmpty, ProfileStateReady>;

// The profile tab's course, colour scheme and whether the sync settings are reachable, and the
// actions of its settings and support rows.
class ProfileCubit : public TAVRIMO_STATE_HOLDER(StateHolder<ProfileState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the profile's assembly")
    // Each row: {action, title, icon, subtitle, hasSubtitle, chevron}, in the small layout's order.
    Q_PROPERTY(QVariantList settingsRows READ settingsRows NOTIFY settingsRowsChanged)
    // The same rows in the order of the large layout's two-column grid.
    Q_PROPERTY(QVariantList settingsTiles READ settingsTiles NOTIFY settingsTilesChanged)
    // The support rows; the large layout's tiles carry no chevron.
    Q_PROPERTY(QVariantList supportRows READ supportRows CONSTANT)
    Q_PROPERTY(QVariantList supportTiles READ supportTiles CONSTANT)
public:
    // Reads the course at once; a course id with no installed course leaves the state empty.
    ProfileCubit(CourseId courseId, CoursesRepository &courses, ProfileAccount &account,
                 UserSettingsRepository &settings, ProfileNavigation &navigation, QObject *parent = nullptr);

    QVariantList settingsRows() const;
    QVariantList settingsTiles() const;
    QVariantList supportRows() const;
    QVariantList supportTiles() const;

    QCoro::Task<> load();
    // A tap on a row, by the row's action name.
    Q_INVOKABLE void onRowTapped(const QString &action);

    QCoro::Task<> changeAppearance();
    void changeCurrentCourse();
    void openSyncProgressPage();
    QCoro::Task<> removeCourseProgress();
    QCoro::Task<> removeCourse();
    void onFaqTap();
    void openVk();

    void close() override;

signals:
    void settingsRowsChanged();
    void settingsTilesChanged();
    // A short message for the page's message bar.
    void messageShown(const QString &text);

private:
    QVariantList rows(bool large) const;
    static QVariantList support(bool chevron);

    CourseId m_courseId;
    CoursesRepository &m_courses;
    ProfileAccount &m_account;
    UserSettingsRepository &m_settings;
    ProfileNavigation &m_navigation;
    Subscription m_subscription;
};

} // namespace tavrimo
