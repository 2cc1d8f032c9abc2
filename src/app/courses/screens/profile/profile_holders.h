#pragma once

#include "courses/screens/profile/profile_course_statistic_cubit.h"
#include "courses/screens/profile/profile_cubit.h"
#include "courses/screens/profile/profile_learning_progress_cubit.h"
#include "courses/screens/profile/user_info_cubit.h"

#include <QObject>
#include <QtQmlIntegration>
#include <functional>

namespace tavrimo {

// The profile tab's four state holders, each made on its first read and closed with this object,
// so a layout that never reads one (the small layout and the learning progress) never makes it.
class ProfileHolders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the profile's assembly")
    Q_PROPERTY(tavrimo::ProfileCubit *profile READ profile CONSTANT)
    Q_PROPERTY(tavrimo::UserInfoCubit *userInfo READ userInfo CONSTANT)
    Q_PROPERTY(tavrimo::ProfileCourseStatisticCubit *courseStatistic READ courseStatistic CONSTANT)
    Q_PROPERTY(tavrimo::ProfileLearningProgressCubit *learningProgress READ learningProgress CONSTANT)
public:
    template <typename T>
    using Make = std::function<T *(QObject *parent)>;

    struct Factories {
        Make<ProfileCubit> profile;
        Make<UserInfoCubit> userInfo;
        Make<ProfileCourseStatisticCubit> courseStatistic;
        Make<ProfileLearningProgressCubit> learningProgress;
    };

    explicit ProfileHolders(Factories factories, QObject *parent = nullptr);
    ~ProfileHolders() override;

    ProfileCubit *profile();
    UserInfoCubit *userInfo();
    ProfileCourseStatisticCubit *courseStatistic();
    ProfileLearningProgressCubit *learningProgress();
    bool hasLearningProgress() const { return m_learningProgress != nullptr; }
    // Makes the holders a layout reads (the learning progress only the large one), so their first reads start
    // before the view that shows them is made.
    Q_INVOKABLE void makeFor(bool largeLayout);

    // Closes every holder made so far.
    void close();

private:
    template <typename T>
    T *holder(T *&field, const Make<T> &make);

    Factories m_factories;
    ProfileCubit *m_profile = nullptr;
    UserInfoCubit *m_userInfo = nullptr;
    ProfileCourseStatisticCubit *m_courseStatistic = nullptr;
    ProfileLearningProgressCubit *m_learningProgress = nullptr;
    bool m_closed = false;
};

} // namespace tavrimo
