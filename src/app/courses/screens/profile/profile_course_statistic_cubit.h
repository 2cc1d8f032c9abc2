/*
 * Declares the holder behind the course statistic and the two shapes of its state: empty, or the
 * facts of one course with its update button. The properties are read from the current state and
 * share one change signal, while short messages go out by a signal of their own and are not part
 * of the state.
 */
#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "domain/entities/course_id.h"
#include "domain/entities/detailed_course_info.h"

#include <QCoroTask>
#include <QtQmlIntegration>
#include <optional>
#include <variant>

namespace tavrimo {

class CoursesRepository;
class ProfileNavigation;

// Loading lasts while a check waits for its answer; checking() reports it and a further check is
// refused meanwhile.
enum class ProfileUpdateCourseButtonState { idle, loading };

struct ProfileCourseStatisticStateEmpty {
    static constexpr const char *kind = "empty";
    bool operator==(const ProfileCourseStatisticStateEmpty &) const = default;
};

// Equality includes the button, so a move from idle to loading makes a different state even with
// the same course.
struct ProfileCourseStatisticStateData {
    static constexpr const char *kind = "data";
    CourseId courseId;
    QString courseName;
    QString sectionName;
    int questionsCount = 0;
    // None is kept apart from zero and handed to the label as it is.
    std::optional<int> multiCasesCount;
    QString lastUpdateDate;
    ProfileUpdateCourseButtonState buttonState = ProfileUpdateCourseButtonState::idle;
    bool operator==(const ProfileCourseStatisticStateData &) const = default;
};

using ProfileCourseStatisticState = std::variant<ProfileCourseStatisticStateEmpty, ProfileCourseStatisticStateData>;

// The current course's facts and the check for its updates.
class ProfileCourseStatisticCubit : public TAVRIMO_STATE_HOLDER(StateHolder<ProfileCourseStatisticState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the profile's assembly")
    Q_PROPERTY(QString courseName READ courseName NOTIFY stateChanged)
    Q_PROPERTY(QString sectionName READ sectionName NOTIFY stateChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY stateChanged)
    Q_PROPERTY(QString lastUpdateDate READ lastUpdateDate NOTIFY stateChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY stateChanged)
public:
    // Follows the current course from its creation.
    ProfileCourseStatisticCubit(CoursesRepository &courses, ProfileNavigation &navigation, QObject *parent = nullptr);

    QString courseName() const;
    QString sectionName() const;
    QString countText() const;
    QString lastUpdateDate() const;
    bool checking() const;

    // Finishes at once when there is no course or a check is already running.
    QCoro::Task<> updateCourse();
    Q_INVOKABLE void onUpdateTapped();

    void close() override;

signals:
    // A short message for the page's message bar; it replaces one still shown.
    void messageShown(const QString &text);

private:
    const ProfileCourseStatisticStateData *data() const;
    void setButtonState(ProfileUpdateCourseButtonState buttonState);

    // A running check holds its own references to both services, so they must outlive it as well
    // as this object.
    CoursesRepository &m_courses;
    ProfileNavigation &m_navigation;
    Subscription m_subscription;
};

} // namespace tavrimo
