/*
 * Keeps one unsent finish report as a map under a single key of the box, for StreakRepositoryImpl
 * to send again later.
 */
#include "streak/data/pending_streak_finish.h"

#include "data/kv/key_value_box.h"

#include <QVariantMap>

namespace tavrimo {

namespace {

const QString kPendingReportKey = QStringLiteral("pending_streak_request");
const QString kPendingLocalDate = QStringLiteral("localDate");
const QString kPendingAttemptId = QStringLiteral("clientAttemptId");
const QString kPendingUserId = QStringLiteral("userId");

} // namespace

PendingStreakFinishStore::PendingStreakFinishStore(KeyValueBox &box) : m_box(box) {}

QCoro::Task<> PendingStreakFinishStore::save(PendingStreakRequest request)
{
    // One key for the whole report means that a new save replaces the old one, and fields of two
    // reports cannot mix.
    return m_box.put(kPendingReportKey,
                     QVariantMap{{kPendingLocalDate, request.localDate},
                                 {kPendingAttemptId, request.clientAttemptId},
                                 {kPendingUserId, request.userId}});
}

std::optional<PendingStreakRequest> PendingStreakFinishStore::get() const
{
    const QVariant stored = m_box.get(kPendingReportKey);
    if (stored.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    const QVariantMap map = stored.toMap();
    // A missing field reads as an empty string. An empty date is then no valid day, so the
    // repository's stale check removes such a report.
    return PendingStreakRequest{map.value(kPendingLocalDate).toString(), map.value(kPendingAttemptId).toString(),
                                map.value(kPendingUserId).toString()};
}

QCoro::Task<> PendingStreakFinishStore::clear()
{
    return m_box.remove(kPendingReportKey);
}

} // namespace tavrimo
