#pragma once

#include <QCoroTask>

namespace tavrimo {

// Whether the device holds any user progress at all (asked before offering progress sync).
class LocalProgressProbe {
public:
    virtual ~LocalProgressProbe() = default;

    // True when any progress table holds a row, whatever its flags.
    virtual QCoro::Task<bool> hasAnyProgress() = 0;
};

} // namespace tavrimo
