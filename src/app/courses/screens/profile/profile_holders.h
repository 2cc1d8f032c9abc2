#pragma once

#include "courses/screens/profile/profile_course_statistic_cubit.h"
#include "courses/screens/profile/profile_cubit.h"
#include "courses/screens/profile/profile_learning_progress_cubit.h"
#include "courses/screens/profile/user_info_cubit.h"

#include <QBasicTimer>
#include <QObject>
#include <QtQmlIntegration>
#include <chrono>
#include <functional>

namespace tavrimo {

// The profile tab's four state holders, each made on its first read and closed with this object,
// so a layout that never reads one (the small layout and the learning progress) never makes it. The tab's body waits
// for the figures they read from the database while `waitingForFigures` holds, a moment from the tab's making, so
// it does not change in the frames after its first; figures that take longer fill in as they come.
class ProfileHolders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the profile's assembly")
    Q_PROPERTY(tavrimo::ProfileCubit *profile READ profile CONSTANT)
    Q_PROPERTY(tavrimo::UserInfoCubit *userInfo READ userInfo CONSTANT)
    Q_PROPERTY(tavrimo::ProfileCourseStatisticCubit *courseStatistic READ courseStatistic CONSTANT)
    Q_PROPERTY(tavrimo::ProfileLearningProgressCubit *learningProgress READ learningProgress CONSTANT)
    Q_PROPERTY(bool waitingForFigures READ waitingForFigures NOTIFY waitingForFiguresChanged)
public:
    static constexpr std::chrono::milliseconds kFiguresWait{100};

    template <typename T>
    using Make = std::function<T *(QObject *parent)>;

    struct Factories {
        Make<ProfileCubit> profile;
        Make<UserInfoCubit> userInfo;
        Make<ProfileCourseStatisticCubit> courseStatistic;
        Make<ProfileLearningProgressCubit> learningProgress;
    };

    explicit ProfileHolders(Factories factories, QObject *parent = nullptr,
                            std::chrono::milliseconds figuresWait = kFiguresWait);
    ~ProfileHolders() override;

    ProfileCubit *profile();
    UserInfoCubit *userInfo();
    ProfileCourseStatisticCubit *courseStatistic();
    ProfileLearningProgressCubit *learningProgress();
    bool hasLearningProgress() const { return m_learningProgress != nullptr; }
    bool waitingForFigures() const { return m_figuresWait.isActive(); }

    // Closes every holder made so far.
    void close();

signals:
    void waitingForFiguresChanged();

protected:
    // A plain timer: a QML one runs on the animation clock, and its end has the window draw a frame.
    void timerEvent(QTimerEvent *event) override;

private:
    template <typename T>
    T *holder(T *&field, const Make<T> &make);

    Factories m_factories;
    ProfileCubit *m_profile = nullptr;
    UserInfoCubit *m_userInfo = nullptr;
    ProfileCourseStatisticCubit *m_courseStatistic = nullptr;
    ProfileLearningProgressCubit *m_learningProgress = nullptr;
    bool m_closed = false;
    QBasicTimer m_figuresWait;
};

} // namespace tavrimo
