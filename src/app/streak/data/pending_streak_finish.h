#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

namespace tavrimo {

class KeyValueBox;

// A finished streak day the server has not received yet, and whose it is.
struct PendingStreakRequest {
    QString localDate;
    QString clientAttemptId;
    QString userId;
    bool operator==(const PendingStreakRequest &) const = default;
};

// The one saved finish report, in the box "streak_box".
class PendingStreakFinishStore {
public:
    explicit PendingStreakFinishStore(KeyValueBox &box);

    QCoro::Task<> save(PendingStreakRequest request);
    // None when absent or not a report.
    std::optional<PendingStreakRequest> get() const;
    QCoro::Task<> clear();

private:
    KeyValueBox &m_box;
};

} // namespace tavrimo
