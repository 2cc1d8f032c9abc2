/*
 * Follows a course's favourite, learned and mistaken question ids and delivers a ready list on
 * each change, or nothing when there are no favourites. Every finished cache load triggers
 * reload(), which subscribes to the three sets anew; every combined value then starts a detached
 * computation that reads the questions. Computations may finish out of order or after the feed is
 * gone, so they work on a shared block and deliver only if their result is still wanted.
 */
#include "courses/screens/favorites/favorites_feed.h"

#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"

#include <QElapsedTimer>
#include <algorithm>

namespace tavrimo {

// Owned jointly by the feed and its running computations, so a late one can still look here after
// the feed is destroyed and find no receiver.
struct FavoritesFeed::Shared {
    Deliver deliver;
    quint64 load = 0;
    quint64 computations = 0;
    quint64 lastDelivered = 0;
};

namespace {

struct Marks {
    QSet<QuestionId> favorites;
    QSet<QuestionId> learned;
    QSet<QuestionId> mistakes;
};

template <typename Shared>
bool isWanted(const Shared &shared, quint64 load, quint64 computation)
{
    // Three conditions: the feed is not stopped, no reload came in between, and nothing newer was
    // delivered. If computation 3 finishes before 2, then 2 is dropped; if 2 finishes first, both
    // are delivered in turn.
    return shared.deliver && shared.load == load && computation > shared.lastDelivered;
}

template <typename Shared>
QCoro::Task<> computeList(std::shared_ptr<Shared> shared, QuestionsRepository &questions, quint64 load,
                          quint64 computation, Marks marks)
{
    // Without favourites there is nothing to read, so the empty result is delivered at once.
    if (marks.favorites.isEmpty()) {
        if (isWanted(*shared, load, computation)) {
            shared->lastDelivered = computation;
            const auto deliver = shared->deliver; // the receiver may stop the feed
            deliver(std::nullopt);
        }
        co_return;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    // By id: a set has no order of its own, and the list must not reshuffle on every change.
    QList<QuestionId> ids = marks.favorites.values();
    std::sort(ids.begin(), ids.end(), [](const QuestionId &a, const QuestionId &b) { return a.id < b.id; });
    auto reading = questions.loadQuestionsByIds(ids);
    const QList<Question> found = co_await std::move(reading);
    // Asked again, because the feed may have stopped, reloaded or delivered a newer list during
    // the read.
    if (!isWanted(*shared, load, computation))
        co_return;
    qCDebug(lcScreens).noquote() << "favorites loaded in" << elapsed.elapsed() << "ms";
    auto cells = std::make_shared<std::vector<QuestionWidgetState>>();
    cells->reserve(size_t(found.size()));
    for (const Question &question : found)
        cells->push_back({question, true, marks.mistakes.contains(question.id()), std::nullopt, std::nullopt});
    // Recorded before the call, so that anything the receiver sets off already sees this result as
    // delivered.
    shared->lastDelivered = computation;
    const auto deliver = shared->deliver;
    // The totals count the marks and not the questions found.
    deliver(FavoritesReady{int(marks.learned.size()), int(marks.favorites.size()), std::move(cells)});
}

} // namespace

FavoritesFeed::FavoritesFeed(Services services, CourseId courseId, Stream<std::monostate> cacheLoaded)
    : m_services(services),
      m_courseId(std::move(courseId)),
      m_cacheLoaded(std::move(cacheLoaded)),
      m_shared(std::make_shared<Shared>())
{
}

FavoritesFeed::~FavoritesFeed()
{
    stop();
}

void FavoritesFeed::start(Deliver deliver)
{
    // The receiver must be set before subscribing, since the stream replays the last cache load
    // and may call reload() straight away.
    m_shared->deliver = std::move(deliver);
    m_cacheEvents = m_cacheLoaded.subscribe([this](const std::monostate &) { reload(); });
}

void FavoritesFeed::stop()
{
    m_cacheEvents.cancel();
    m_combined.cancel();
    // Cancelling stops new values; clearing the receiver silences computations already running.
    m_shared->deliver = nullptr;
}

void FavoritesFeed::reload()
{
    m_combined.cancel();
    // Makes computations of earlier loads stale. The computation counter is not reset, so its
    // numbers keep growing across loads and stay comparable with lastDelivered.
    const quint64 load = ++m_shared->load;
    std::shared_ptr<Shared> shared = m_shared;
    QuestionsRepository &questions = m_services.questions;
    m_combined =
        combineLatest(
            [](const QSet<QuestionId> &favorites, const QSet<QuestionId> &learned, const QSet<QuestionId> &mistakes) {
                return Marks{favorites, learned, mistakes};
            },
            m_services.favorites.favorites(m_courseId), m_services.favorites.learnedFavorites(m_courseId),
            m_services.mistakes.mistakes(m_courseId))
            .subscribe([shared, &questions, load](const Marks &marks) {
                // Numbered in the order of the changes, before the read starts. The shared block
                // and the repository are captured in place of the feed, which may be destroyed
                // first.
                runDetached(computeList(shared, questions, load, ++shared->computations, marks),
                            QStringLiteral("favourites list"));
            });
}

} // namespace tavrimo
