#pragma once

#include <memory>

namespace tavrimo {

class DatabaseTransaction;

// The transaction a running coroutine belongs to. It is set while a transaction's action runs
// and carried across the database's own awaits (jobs, locks): whatever those resume sees the
// context it suspended with. Work sent to the database object inside it joins the transaction.
struct TransactionContext {
    DatabaseTransaction *handle = nullptr; // null once the transaction has ended
};
using TransactionContextPtr = std::shared_ptr<TransactionContext>;

// The context of the code running now on this thread; null outside any transaction.
const TransactionContextPtr &currentTransactionContext();
// The open transaction the running code belongs to, if any.
DatabaseTransaction *currentTransaction();

// Runs a stretch of code in a context and restores the previous one afterwards.
class TransactionContextScope {
public:
    explicit TransactionContextScope(TransactionContextPtr context);
    ~TransactionContextScope();
    TransactionContextScope(const TransactionContextScope &) = delete;
    TransactionContextScope &operator=(const TransactionContextScope &) = delete;

private:
    TransactionContextPtr m_previous;
};

} // namespace tavrimo
