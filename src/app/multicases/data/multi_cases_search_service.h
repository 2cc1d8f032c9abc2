#pragma once

#include "multicases/domain/multi_cases.h"

#include <QCoroTask>
#include <QPointer>
#include <QThread>
#include <vector>

namespace tavrimo {

class MultiCasesSearchWorker;

// Searches the current course's cases on a thread of its own, so matching the long texts of
// every case never holds up the window. Messages reach the worker in the order they were
// sent, so a query sent after a push searches the pushed cases and replies come in order.
class SearchMultiCasesService {
public:
    SearchMultiCasesService();
    ~SearchMultiCasesService();
    SearchMultiCasesService(const SearchMultiCasesService &) = delete;
    SearchMultiCasesService &operator=(const SearchMultiCasesService &) = delete;

    // Makes these the cases later queries search; an empty list leaves nothing to find.
    void pushMultiCases(MultiCaseList cases);
    // The hits in the cases' order; none for a blank query or after shutdown.
    QCoro::Task<std::vector<FoundMultiCase>> search(QString query);

private:
    QThread m_thread;
    QPointer<MultiCasesSearchWorker> m_worker;
};

} // namespace tavrimo
