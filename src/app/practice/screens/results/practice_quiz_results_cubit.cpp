/*
 * Keeps the state of the results page for a completed quiz and answers its two buttons.
 * Construction starts a detached load that waits for the quiz, lets the mapper turn it into
 * display data and emits that; until then the getters return empty values. What the main button
 * does follows bottomButton in the state: it writes the station's done flag or opens the detailed
 * answers. A successful write and a skip both switch the state to showDetails. The holder may go
 * away during a wait, so the coroutines check a token or a guarded pointer before they touch it
 * again.
 */
#include "practice/screens/results/practice_quiz_results_cubit.h"

#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "common/reactive/first_value.h"
#include "practice/domain/practice_station_progress_repository.h"
#include "practice/quiz/practice_router.h"

#include <QPointer>

namespace tavrimo {

PracticeQuizResultsCubit::PracticeQuizResultsCubit(Services services, QObject *parent)
    : StateHolder(PracticeQuizResultsStateEmpty{}, parent),
      m_services(std::move(services))
{
    // A QCoro task runs at once up to its first suspension, so m_services has to be initialised
    // before this call.
    runDetached(load(), QStringLiteral("Reading the practice results"));
}

QCoro::Task<> PracticeQuizResultsCubit::load()
{
    const LoadToken token = startLoad();
    // The mapper is copied: the holder may go away while it reads.
    const PracticeQuizResultsMapper mapper = m_services.mapper;
    auto readFinished = firstValue(m_services.quizEnd);
    const PracticeQuizCompletedState finished = co_await std::move(readFinished);
    if (!token.isCurrent())
        co_return;
    auto mapping = mapper.map(finished);
    PracticeQuizResultsStateData data = co_await std::move(mapping);
    // Mapping can wait for the done flag, so the load may have stopped being current since the
    // check above; its result is then dropped.
    if (token.isCurrent())
        emitState(std::move(data));
}

QString PracticeQuizResultsCubit::title() const
{
    return data() ? data()->title : QString();
}

QVariantMap PracticeQuizResultsCubit::chart() const
{
    if (!data())
        return {};
    const PracticeResultsChart &chart = data()->chart;
    return {{QStringLiteral("kind"), QStringLiteral("circular")},
            {QStringLiteral("progressPercent"), chart.progressPercent},
            {QStringLiteral("completedCount"), chart.completedCount},
            {QStringLiteral("totalCount"), chart.totalCount},
            {QStringLiteral("color"), static_cast<int>(chart.color)}};
}

QVariantMap PracticeQuizResultsCubit::mistakesInfo() const
{
    if (!data())
        return {};
    const PracticeMistakesInfo &info = data()->mistakesInfo;
    return {{QStringLiteral("kind"), QStringLiteral("mistakesBlock")},
            {QStringLiteral("mistakesCount"), info.mistakesCount},
            {QStringLiteral("markMistakesGreen"), info.markMistakesGreen},
            {QStringLiteral("text"), info.text}};
}

QString PracticeQuizResultsCubit::bottomButton() const
{
    if (!data())
        return {};
    return data()->bottomButton == PracticeQuizResultsBottomButton::markAsCompleted ? QStringLiteral("markAsCompleted")
                                                                                    : QStringLiteral("showDetails");
}

void PracticeQuizResultsCubit::mainAction()
{
    if (!data())
        return;
    if (data()->bottomButton == PracticeQuizResultsBottomButton::showDetails) {
        showDetailedResults();
    } else if (data()->stationId && !m_marking) {
        // The task raises m_marking before it first suspends, so a second press during the write
        // finds it true and starts nothing.
        runDetached(markAsCompleted(*data()->stationId), QStringLiteral("Marking the practice station done"));
    }
}

void PracticeQuizResultsCubit::secondaryAction()
{
    if (!data())
        return;
    if (data()->bottomButton == PracticeQuizResultsBottomButton::markAsCompleted)
        skipMarkAsCompleted();
    else
        closePage();
}

// Writes the done flag and moves on to the details button only when the write succeeded. The
// marking flag is lowered after success and after a logged failure alike.
QCoro::Task<> PracticeQuizResultsCubit::markAsCompleted(PracticeStationId station)
{
    // Turns null if the holder is deleted during the write; the members must not be touched after
    // that.
    const QPointer<PracticeQuizResultsCubit> self(this);
    PracticeStationProgressRepository &stations = m_services.stations;
    setMarking(true);
    bool written = false;
    try {
        auto writing = stations.setStationDone(station.courseId, station.id);
        co_await std::move(writing);
        written = true;
    } catch (const std::exception &error) {
        // The button stays, so the user can press it again.
        qCWarning(lcPractice) << "Marking the station done:" << error.what();
    }
    if (!self)
        co_return;
    setMarking(false);
    if (written)
        showDetailsButton();
}

void PracticeQuizResultsCubit::skipMarkAsCompleted()
{
    showDetailsButton();
}

// Emits an edited copy of the current data, so the title, chart and randomly picked text stay as
// they were. Mapping the quiz again could change the text. Without data it does nothing.
void PracticeQuizResultsCubit::showDetailsButton()
{
    if (const PracticeQuizResultsStateData *current = data()) {
        PracticeQuizResultsStateData next = *current;
        next.bottomButton = PracticeQuizResultsBottomButton::showDetails;
        emitState(std::move(next));
    }
}

void PracticeQuizResultsCubit::setMarking(bool marking)
{
    // Keeps markingChanged to real changes of the value.
    if (m_marking == marking)
        return;
    m_marking = marking;
    emit markingChanged();
}

void PracticeQuizResultsCubit::showDetailedResults()
{
    // A closed holder no longer navigates, so a late call is ignored.
    if (!isClosed())
        runDetached(m_services.router.openDetailedQuizResults(), QStringLiteral("practice answer review"));
}

void PracticeQuizResultsCubit::closePage()
{
    if (!isClosed())
        m_services.router.closePage();
}

} // namespace tavrimo

#include "moc_practice_quiz_results_cubit.cpp"
