#pragma once

#include "domain/entities/foreign_progress_choice.h"
#include "domain/progress_sync/local_progress_wipe.h"
#include "domain/progress_sync/progress_ownership.h"
#include "domain/providers/local_progress_probe.h"

#include <functional>
#include <optional>

namespace tavrimo {

// The local progress belongs to the account it was first exchanged with. When another user logs
// in it goes to their account only once they agree; they may instead have it removed from the
// device, or put the question off (nothing is exchanged then). The sync state of the previous
// account never applies to the next one.
class ProgressOwnerGuard final : public ProgressOwnership {
public:
    // No answer puts the question off until the next sync.
    using AskUser = std::function<QCoro::Task<std::optional<ForeignProgressChoice>>()>;

    struct Services {
        LocalProgressProbe &probe;
        LocalProgressWipe wipe;
        AskUser ask;
    };

    explicit ProgressOwnerGuard(Services services) : m_services(std::move(services)) {}

    QCoro::Task<bool> mayExchange(QString userId) override;

private:
    QCoro::Task<> takeOver(QString userId);

    Services m_services;
};

} // namespace tavrimo
