#include "multicases/data/multi_cases_search_service.h"

#include "multicases/data/multi_case_search.h"

#include <QCoroFuture>
#include <QPromise>

namespace tavrimo {

// Lives on the service's thread; only messages posted to it touch its index.
class MultiCasesSearchWorker : public QObject {
public:
    MultiCaseSearchIndex index;
};

SearchMultiCasesService::SearchMultiCasesService() : m_worker(new MultiCasesSearchWorker)
{
    m_thread.setObjectName(QStringLiteral("multi-cases-search"));
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

// Queries still queued are dropped with the worker; their callers get no hits.
SearchMultiCasesService::~SearchMultiCasesService()
{
    m_thread.quit();
    m_thread.wait();
}

void SearchMultiCasesService::pushMultiCases(MultiCaseList cases)
{
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker.data(), cases = std::move(cases)]() mutable {
            worker->index = MultiCaseSearchIndex(std::move(cases));
        },
        Qt::QueuedConnection);
}

QCoro::Task<std::vector<FoundMultiCase>> SearchMultiCasesService::search(QString query)
{
    auto hits = std::make_shared<std::vector<FoundMultiCase>>();
    auto answered = std::make_shared<QPromise<void>>();
    QFuture<void> reply = answered->future();
    answered->start();
    // Only the message holds the promise: a message dropped at shutdown finishes the reply, cancelled
    // and without hits. The future's lock orders the worker's write before the read below.
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker.data(), answered = std::move(answered), hits, query] {
            *hits = worker->index.search(query);
            answered->finish();
        },
        Qt::QueuedConnection);
    co_await reply;
    co_return std::vector<FoundMultiCase>(std::move(*hits));
}

} // namespace tavrimo
