#pragma once

#include "domain/providers/local_progress_probe.h"

#include <QList>
#include <functional>

namespace tavrimo {

// Asks every progress store at once whether it holds a row.
class LocalProgressProbeImpl final : public LocalProgressProbe {
public:
    using Check = std::function<QCoro::Task<bool>()>;

    explicit LocalProgressProbeImpl(QList<Check> checks);

    // A failing check fails the probe once every check has finished.
    QCoro::Task<bool> hasAnyProgress() override;

private:
    QList<Check> m_checks;
};

} // namespace tavrimo
