#pragma once

#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "common/reactive/stream.h"
#include "common/state/state_holder.h"
#include "courses/screens/training/training_navigation.h"
#include "courses/screens/training/training_states.h"
#include "domain/entities/course_id.h"
#include "domain/repositories/questions_repository.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <utility>
#include <variant>

namespace tavrimo {

// What the blocks and themes holders share: they read the packs again after every finished load of
// the question cache, then follow the states made of the packs and their progress, one stream at a
// time. A load superseded by a newer one, or finishing after close, subscribes to nothing and emits
// nothing; closing ends every listening. Ready is the state that lists the packs as cells.
template <typename State, typename Pack, typename Ready>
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

    virtual QCoro::Task<QList<Pack>> readPacks() = 0;
    // The ready states of the packs as their progress changes.
    virtual Stream<Ready> readyStates(const QList<Pack> &packs) = 0;

    // Shows packs read by a load that is still current. After every wait it must check the token
    // before touching the holder.
    virtual QCoro::Task<> showPacks(LoadToken token, QList<Pack> packs)
    {
        follow(token, readyStates(packs));
        co_return;
    }

    // Ends the previous listening, then emits the stream's states while the load's token is current.
    void follow(const LoadToken &token, Stream<Ready> states)
    {
        m_following.cancel();
        m_following = states.subscribe([this, token](const Ready &ready) {
            if (token.isCurrent())
                this->emitState(ready);
        });
    }

    void stopFollowing() { m_following.cancel(); }

    const Ready *ready() const { return std::get_if<Ready>(&this->state()); }

    // By the cell's position in the ready state.
    void openCell(int index)
    {
        const Ready *shown = ready();
        if (shown && index >= 0 && index < shown->cells.size())
            m_navigation.openLearnQuestions(m_courseId, shown->cells[index].pack->id());
    }

    QuestionsRepository &m_questions;
    TrainingNavigation &m_navigation;
    const CourseId m_courseId;

private:
    QCoro::Task<> load()
    {
        const LoadToken token = this->startLoad();
        QElapsedTimer stopwatch;
        stopwatch.start();
        auto reading = readPacks();
        QList<Pack> packs = co_await std::move(reading);
        if (!token.isCurrent())
            co_return;
        qCDebug(lcScreens).noquote() << this->metaObject()->className() << "(" + m_courseId.id + ") loaded in"
                                     << stopwatch.elapsed() << "ms";
        auto showing = showPacks(token, std::move(packs));
        co_await std::move(showing);
    }

    Subscription m_cacheLoads;
    Subscription m_following;
};

// The blocks of the course, as circles or cards.
template <typename Ready>
class TrainingRangesHolder : public TrainingPacksHolder<std::variant<TrainingLoading, Ready>, RangePack, Ready> {
public:
    int rangesCount() const { return this->ready() ? this->ready()->rangesCount : 0; }
    int completedRangesCount() const { return this->ready() ? this->ready()->completedRangesCount : 0; }

protected:
    using TrainingPacksHolder<std::variant<TrainingLoading, Ready>, RangePack, Ready>::TrainingPacksHolder;

    QCoro::Task<QList<RangePack>> readPacks() override { return this->m_questions.loadRangeQuestionPacks(); }
};

} // namespace tavrimo
