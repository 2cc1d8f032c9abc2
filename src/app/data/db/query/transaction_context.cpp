/*
 * Keeps the current context in a thread-local pointer. Scopes on a thread must end in reverse
 * order, since each takes the previous pointer and puts it back.
 */
#include "data/db/query/transaction_context.h"

namespace tavrimo {

namespace {

thread_local TransactionContextPtr t_current;

} // namespace

const TransactionContextPtr &currentTransactionContext()
{
    return t_current;
}

DatabaseTransaction *currentTransaction()
{
    return t_current ? t_current->handle : nullptr;
}

TransactionContextScope::TransactionContextScope(TransactionContextPtr context) : m_previous(std::move(t_current))
{
    t_current = std::move(context);
}

TransactionContextScope::~TransactionContextScope()
{
    t_current = std::move(m_previous);
}

} // namespace tavrimo
