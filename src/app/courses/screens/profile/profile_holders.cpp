/*
 * Hands out the profile tab's state holders through one make-or-return helper, closes them as a
 * group, and ends the wait for figures with a one-shot timer. The accessors and close() share the
 * cached pointers and m_closed, so a holder ends up closed whether it was made before or after the
 * tab closed.
 */
#include "courses/screens/profile/profile_holders.h"

#include <QTimerEvent>

namespace tavrimo {

ProfileHolders::ProfileHolders(Factories factories, QObject *parent, std::chrono::milliseconds figuresWait)
    : QObject(parent),
      m_factories(std::move(factories))
{
    m_figuresWait.start(int(figuresWait.count()), this);
}

ProfileHolders::~ProfileHolders()
{
    // Runs before QObject's destructor deletes the children, so holders parented to this object
    // still exist here. After an explicit close() this is a second call on the same holders.
    close();
}

template <typename T>
T *ProfileHolders::holder(T *&field, const Make<T> &make)
{
    if (!field) {
        field = make(this);
        // A holder read after the tab closed starts closed too.
        if (m_closed)
            field->close();
    }
    return field;
}

ProfileCubit *ProfileHolders::profile()
{
    return holder(m_profile, m_factories.profile);
}

UserInfoCubit *ProfileHolders::userInfo()
{
    return holder(m_userInfo, m_factories.userInfo);
}

ProfileCourseStatisticCubit *ProfileHolders::courseStatistic()
{
    return holder(m_courseStatistic, m_factories.courseStatistic);
}

ProfileLearningProgressCubit *ProfileHolders::learningProgress()
{
    return holder(m_learningProgress, m_factories.learningProgress);
}

void ProfileHolders::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_figuresWait.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // A QBasicTimer repeats until stopped, and waitingForFigures() reads isActive(), so the stop
    // has to come before the signal.
    m_figuresWait.stop();
    emit waitingForFiguresChanged();
}

void ProfileHolders::close()
{
    m_closed = true;
    for (StateHolderBase *made :
         std::initializer_list<StateHolderBase *>{m_profile, m_userInfo, m_courseStatistic, m_learningProgress}) {
        if (made)
            made->close();
    }
}

} // namespace tavrimo

#include "moc_profile_holders.cpp"
