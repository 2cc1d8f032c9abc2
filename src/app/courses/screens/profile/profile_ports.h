#pragma once

#include "common/reactive/stream.h"
#include "domain/app_appearance.h"
#include "domain/entities/course_check_update.h"
#include "domain/entities/course_id.h"

#include <QCoroTask>
#include <QString>

namespace tavrimo {

// The account as the profile shows it.
struct ProfileAccountState {
    enum class Kind { authorization, notLoggedIn, loggedIn };
    Kind kind = Kind::authorization;
    QString email;
    // What went wrong with keeping the login, for the user to read; empty when nothing did.
    QString notice;

    bool operator==(const ProfileAccountState &) const = default;
};

// What the profile reads of the account and asks of it; the composition root answers.
class ProfileAccount {
public:
    virtual ~ProfileAccount() = default;
    // The current state first, then every change.
    virtual Stream<ProfileAccountState> state() = 0;
    // Sends the last changes when synchronisation is on, then ends the login.
    virtual QCoro::Task<> logout() = 0;
};

// Where the profile's taps lead; the composition root answers.
class ProfileNavigation {
public:
    virtual ~ProfileNavigation() = default;

    // Replacing makes the course list the only route.
    virtual void openCoursesPage(bool replaceStack) = 0;
    virtual void openSyncProgressSettingsPage() = 0;
    // The streak reminders.
    virtual void openNotificationsPage() = 0;
    virtual void openRegistration() = 0;
    virtual void openLogin() = 0;
    virtual void openEditProfile() = 0;
    // The support pages open in the system's browser; false when none could be started.
    virtual bool openFaq() = 0;
    virtual bool openCommunity() = 0;
    // Shown once even when asked for again while it is open.
    virtual void showNeedUpdateAppDialog() = 0;

    // Asks for a colour scheme and stores the answer; no answer stores nothing.
    virtual QCoro::Task<> changeAppearance(AppAppearance current) = 0;
    // Asks for confirmation, then removes the course and shows the course list alone.
    virtual QCoro::Task<> removeCourse(CourseId courseId) = 0;
    // Asks which progress to remove and removes it; no answer removes nothing.
    virtual QCoro::Task<> removeCourseProgress(CourseId courseId) = 0;
    // Offers the found update and opens the updating page on yes.
    virtual QCoro::Task<> offerCourseUpdate(CourseCheckUpdateResult result) = 0;
};

} // namespace tavrimo
