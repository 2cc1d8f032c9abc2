/*
 * Gathers what the clinical cases tab shows into one MultiCasesHomeInputs and carries out the
 * user's actions on it. start() opens three subscriptions and begins a first read; each new value
 * is written to m_inputs and then announced through m_changed, whose receiver reads it back with
 * inputs(). Work that waits runs as coroutines, which may end after the feed is stopped or
 * destroyed, so they test m_alive before touching a member again. stop() is final: nothing sets
 * that flag back to true.
 */
#include "multicases/screens/lists/multi_cases_home_feed.h"

#include "common/async/run_detached.h"
#include "domain/repositories/courses_repository.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "multicases/data/multi_cases_repository.h"
#include "multicases/screens/case/multi_cases_navigation.h"

namespace tavrimo {

MultiCasesHomeFeed::MultiCasesHomeFeed(MultiCasesHomeServices services, std::function<void()> changed)
    : m_services(std::move(services)),
      m_changed(std::move(changed))
{
}

MultiCasesHomeFeed::~MultiCasesHomeFeed()
{
    stop();
}

void MultiCasesHomeFeed::start()
{
    const CourseId &courseId = m_services.courseId;
    // The callbacks capture `this` unguarded, so the subscriptions must be cancelled before the
    // feed goes; the destructor does this through stop().
    m_progressSubscription =
        m_services.progress.run(courseId).subscribe([this](const std::vector<MultiCaseUserProgress> &progress) {
            m_inputs.progress = progress;
            m_changed();
        });
    m_favoritesSubscription = m_services.favorites.favorites(courseId).subscribe([this](const QSet<MultiCaseId> &ids) {
        m_inputs.favorites = ids;
        m_changed();
    });
    // Subscribed before the first read below, so a load that lands during that read starts another
    // one and is not missed.
    m_updatesSubscription = m_services.updates.run(courseId).subscribe(
        [this](const CourseId &) { runDetached(readContent(), QStringLiteral("clinical cases tab")); });
    runDetached(readContent(), QStringLiteral("clinical cases tab"));
}

void MultiCasesHomeFeed::stop()
{
    *m_alive = false;
    m_progressSubscription.cancel();
    m_favoritesSubscription.cancel();
    m_updatesSubscription.cancel();
}

QCoro::Task<> MultiCasesHomeFeed::readContent()
{
    // Taken before the wait, because afterwards `this` may be gone and m_alive with it.
    const std::weak_ptr<bool> alive = m_alive;
    // Numbers the reads in starting order. If reads 1 and 2 overlap and 2 ends first,
    // m_appliedRead becomes 2 and read 1 is dropped, as 1 < 2. If 1 ends first, both are applied
    // in turn.
    const quint64 read = ++m_reads;
    auto reading = m_services.repository.getMultiCasesTopics(m_services.courseId);
    std::vector<MultiCasesTopic> topics = co_await std::move(reading);
    const std::shared_ptr<bool> stillAlive = alive.lock();
    if (!stillAlive || !*stillAlive || read < m_appliedRead)
        co_return;
    m_appliedRead = read;
    // The cases are read when the topics arrive, so both come from the same load of the cache.
    const std::optional<MultiCaseList> cases = m_services.repository.getMultiCases(m_services.courseId);
    m_inputs.topics = std::move(topics);
    // No cached list becomes null, which the state builders treat as cases not in memory.
    m_inputs.cases = cases.value_or(nullptr);
    m_inputs.topicsRead = true;
    m_changed();
}

void MultiCasesHomeFeed::openTopic(int topicId)
{
    m_services.navigation.openTopic(MultiCasesTopicId{topicId, m_services.courseId});
}

void MultiCasesHomeFeed::openCase(const QString &caseId)
{
    // Null until a read has found the cases. An id that is not in the list is ignored as well.
    if (!m_inputs.cases)
        return;
    const auto &cases = *m_inputs.cases;
    const auto found = std::find_if(cases.begin(), cases.end(),
                                    [&](const MultiCaseInfo &multiCase) { return multiCase.id.id == caseId; });
    if (found != cases.end())
        m_services.navigation.openSelectMode(*found);
}

void MultiCasesHomeFeed::toggleFavorite(const QString &caseId)
{
    // The direction follows the last favourites received. m_inputs is not changed here; its
    // favourites are written by the subscription in start().
    const MultiCaseId id{caseId, m_services.courseId};
    if (m_inputs.favorites.contains(id))
        runDetached(m_services.favorites.removeFromFavorites(id), QStringLiteral("case favourite"));
    else
        runDetached(m_services.favorites.addToFavorites(id), QStringLiteral("case favourite"));
}

void MultiCasesHomeFeed::openSearch()
{
    m_services.navigation.openSearch();
}

QCoro::Task<> MultiCasesHomeFeed::checkForUpdates()
{
    // The flag is set before the wait, so a second click during a check returns at once and asks
    // nothing.
    if (m_checking)
        co_return;
    const std::weak_ptr<bool> alive = m_alive;
    // Held as a local, so the offer at the end does not go through the feed after m_changed() has
    // run outside code.
    MultiCasesNavigation &navigation = m_services.navigation;
    m_checking = true;
    m_changed();
    auto asking = m_services.courses.checkCourseUpdates(m_services.courseId);
    const CourseCheckUpdateOutcome outcome = co_await std::move(asking);
    const std::shared_ptr<bool> stillAlive = alive.lock();
    // A tab that is gone offers nothing.
    if (!stillAlive || !*stillAlive)
        co_return;
    // Cleared before the outcome is looked at, so that an unsuccessful answer also ends the busy
    // display.
    m_checking = false;
    m_changed();
    if (!outcome.isSuccess())
        co_return;
    const CourseCheckUpdateResult result = outcome.getOrThrow();
    if (result.testsHaveUpdate || result.multiCasesHaveUpdate)
        runDetached(navigation.offerCourseUpdate(result), QStringLiteral("course update offer"));
}

} // namespace tavrimo
