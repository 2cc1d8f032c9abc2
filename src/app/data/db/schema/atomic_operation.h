#pragma once

#include "data/db/schema/database_executor.h"

#include <QCoroTask>
#include <functional>

namespace tavrimo {

class VelmoraDatabase;

// Runs an action as one database transaction; the action issues its statements through the
// handle it receives. A failure rolls everything back and reaches the caller.
class AtomicOperation {
public:
    virtual ~AtomicOperation() = default;
    virtual QCoro::Task<> run(std::function<QCoro::Task<>(DatabaseExecutor &)> action) = 0;
};

class DriftAtomicOperation final : public AtomicOperation {
public:
    explicit DriftAtomicOperation(VelmoraDatabase &database) : m_database(database) {}
    QCoro::Task<> run(std::function<QCoro::Task<>(DatabaseExecutor &)> action) override;

private:
    VelmoraDatabase &m_database;
};

} // namespace tavrimo
