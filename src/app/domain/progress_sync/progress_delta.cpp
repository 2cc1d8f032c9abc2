/*
 * Turns a delta kind into a name by using it as an index into a fixed table.
 */
#include "domain/progress_sync/progress_delta.h"

#include <array>

namespace tavrimo {

QString deltaKindName(ProgressDeltaKind kind)
{
    // Must follow the order of the ProgressDelta alternatives; the array size rejects a surplus
    // name but not a swapped one.
    static const std::array<QString, kProgressDeltaKinds> names{
        QStringLiteral("CompletedBlockDelta"),          QStringLiteral("FavoriteQuestionDelta"),
        QStringLiteral("QuestionMistakeDelta"),         QStringLiteral("QuestionRarityDelta"),
        QStringLiteral("FavoriteMultiCaseDelta"),       QStringLiteral("MultiCaseProgressDelta"),
        QStringLiteral("PracticeStationProgressDelta"), QStringLiteral("PracticeQuestionRarityDelta")};
    // Kind 8, one past the end, gives "UnknownDelta(8)".
    return kind < names.size() ? names[kind] : QStringLiteral("UnknownDelta(%1)").arg(kind);
}

} // namespace tavrimo
