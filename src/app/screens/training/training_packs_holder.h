#pragma once

#include "common/async/run_detached.h"
#include "common/reactive/stream.h"
#include "common/state/state_holder.h"
#include "domain/entities/course_id.h"
#include "domain/repositories/questions_repository.h"
#include "screens/training/training_navigation.h"
#include "screens/training/training_states.h"

#include <QCoroTask>
#include <utility>

namespace tavrimo {

// What the blocks and themes holders share: they read the packs again after every finished load of
// the question cache, and follow one progress stream at a time. A load superseded by a newer one,
// or finishing after close, subscribes to nothing and emits nothing; closing ends every listening.
template <typename State>
class TrainingPacksHolder : public StateHolder<State> {
public:
    void close() override
    {
        m_cacheLoads.cancel();
        m_following.cancel();
        StateHolder<State>::close();
    }

protected:
    TrainingPacksHolder(QuestionsRepository &questions, TrainingNavigation &navigation, CourseId courseId,
                        QObject *parent)
        : StateHolder<State>(TrainingLoading{}, parent),
          m_questions(questions),
          m_navigation(navigation),
          m_courseId(std::move(courseId))
    {
    }

    // Every finished cache load, the earlier ones included, starts a load. Call it once, last in
    // the constructor of the final holder.
    void reloadOnCacheLoads()
    {
        m_cacheLoads = m_questions.cacheLoadedEvents().subscribe([this](const CourseId &) { reload(); });
    }

    void reload() { runDetached(load(), QStringLiteral("training packs load")); }

    // Reads the packs, then follows their progress. After every wait it must check its token
    // before touching the holder.
    virtual QCoro::Task<> load() = 0;

    // Ends the previous listening, then follows the stream while the load's token is current.
    template <typename T, typename F>
    void follow(const LoadToken &token, Stream<T> stream, F onValue)
    {
        m_following.cancel();
        m_following = stream.subscribe([token, onValue = std::move(onValue)](const T &value) {
            if (token.isCurrent())
                onValue(value);
        });
    }

    void stopFollowing() { m_following.cancel(); }

    void openPack(const QuestionsPackId &packId) { m_navigation.openLearnQuestions(m_courseId, packId); }

    QuestionsRepository &m_questions;
    TrainingNavigation &m_navigation;
    const CourseId m_courseId;

private:
    Subscription m_cacheLoads;
    Subscription m_following;
};

} // namespace tavrimo
