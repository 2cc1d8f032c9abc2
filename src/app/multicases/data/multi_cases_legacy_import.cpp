/*
 * Carries earlier case progress from a key-value box into the progress table.
 * legacyCaseProgressRows sorts the keys by kind, reads a case id and a value from each, and merges
 * the entries of one case into one row. init runs this while the settings marker is unset, stores
 * the rows in one batch and then sets the marker.
 */
#include "multicases/data/multi_cases_legacy_import.h"

#include "common/logging/log_categories.h"
#include "data/db/schema/progress_statements.h"
#include "data/db/schema/velmora_database.h"
#include "data/kv/key_value_box.h"
#include "domain/entities/multi_case_id.h"
#include "domain/progress_sync/progress_clock.h"
#include "domain/repositories/user_settings_repository.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavrimo {

namespace {

const QString kLegacyMedalPrefix = QStringLiteral("medal_");
const QString kLegacyResultPrefix = QStringLiteral("latestExamResult_");
const QString kLegacyComplexityPrefix = QStringLiteral("complexity_");

// "<course id>_<case id>": a course id may hold "_", a case id may not.
std::optional<MultiCaseId> legacyCaseIdOf(const QString &rest)
{
    // Splitting at the last underscore keeps those in the course id: "bio_1_42" splits at index 5
    // into course "bio_1" and case "42".
    const qsizetype split = rest.lastIndexOf(u'_');
    // Refuses a key with no underscore (-1) and one where the course id or the case id would be
    // empty.
    if (split <= 0 || split == rest.size() - 1)
        return std::nullopt;
    return MultiCaseId{rest.mid(split + 1), CourseId{rest.left(split)}};
}

std::optional<int> legacyInt(const QVariant &value)
{
    // The stored type is checked first because toLongLong would also convert a bool, a double or a
    // numeric string.
    const int type = value.typeId();
    if (type != QMetaType::Int && type != QMetaType::LongLong)
        return std::nullopt;
    return int(value.toLongLong());
}

std::optional<MultiCaseExamResult> legacyResult(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8());
    const QJsonObject object = document.object();
    const QJsonValue correct = object.value(QStringLiteral("correctCount"));
    const QJsonValue all = object.value(QStringLiteral("allCount"));
    // Both counts must be whole numbers. toInt gives 0 for a fraction, so 7.5 is compared with 0
    // and refused, while 7 equals 7 and passes. Text that is not JSON gives an empty document,
    // which fails here too.
    if (!document.isObject() || !correct.isDouble() || !all.isDouble() || correct.toDouble() != correct.toInt()
        || all.toDouble() != all.toInt())
        return std::nullopt;
    return MultiCaseExamResult{correct.toInt(), all.toInt()};
}

MultiCaseMedal legacyMedal(int value)
{
    switch (value) {
    case 1:
        return MultiCaseMedal::bronze;
    case 2:
        return MultiCaseMedal::silver;
    case 3:
        return MultiCaseMedal::gold;
    // An unknown number is not an error: the case still gets a row, without a medal.
    default:
        return MultiCaseMedal::none;
    }
}

} // namespace

std::vector<MultiCaseUserProgressTableData> legacyCaseProgressRows(const KeyValueBox &box, std::int64_t nowMs,
                                                                   QStringList &skippedKeys)
{
    std::vector<MultiCaseUserProgressTableData> rows;
    // Maps a case to its index in rows; a pointer would dangle once the vector grows.
    QHash<MultiCaseId, std::size_t> rowOf;
    // Finds the row of a case or appends a blank one marked dirty. The reference holds only until
    // the next append, so callers write through it at once.
    const auto rowFor = [&](const MultiCaseId &id) -> MultiCaseUserProgressTableData & {
        auto found = rowOf.constFind(id);
        if (found == rowOf.cend()) {
            found = rowOf.insert(id, rows.size());
            rows.push_back({nowMs, true, id.id, id.courseId, MultiCaseMedal::none, std::nullopt});
        }
        return rows[*found];
    };
    // Complexities first, then medals, then results: the order the rows are made in.
    QStringList keys = box.keys();
    const auto rank = [](const QString &key) {
        return key.startsWith(kLegacyComplexityPrefix) ? 0 : key.startsWith(kLegacyMedalPrefix) ? 1 : 2;
    };
    // The stable sort keeps the box's own key order within each kind. Unknown keys share the last
    // rank with the results and are dropped in the loop.
    std::stable_sort(keys.begin(), keys.end(), [&](const QString &a, const QString &b) { return rank(a) < rank(b); });
    for (const QString &key : keys) {
        const QString &prefix = key.startsWith(kLegacyComplexityPrefix) ? kLegacyComplexityPrefix
            : key.startsWith(kLegacyMedalPrefix)                        ? kLegacyMedalPrefix
            : key.startsWith(kLegacyResultPrefix)                       ? kLegacyResultPrefix
                                                                        : QString();
        // A key with none of the three prefixes is not case progress, so it is passed over without
        // being reported as skipped.
        if (prefix.isEmpty())
            continue;
        const QVariant value = box.get(key);
        // A result never written or cleared is no result.
        if (prefix == kLegacyResultPrefix
            && (!value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty())))
            continue;
        const std::optional<MultiCaseId> id = legacyCaseIdOf(key.mid(prefix.size()));
        if (prefix == kLegacyResultPrefix) {
            const std::optional<MultiCaseExamResult> result = legacyResult(value);
            if (id && result) {
                rowFor(*id).bestExamResult = result;
                continue;
            }
        } else if (const std::optional<int> number = legacyInt(value); id && number) {
            // A medal of 2 under "medal_bio_1_42" sets silver on that case's row. A complexity's
            // number is only checked, not kept: it just makes sure that the case has a row.
            if (prefix == kLegacyMedalPrefix)
                rowFor(*id).medal = legacyMedal(*number);
            else
                rowFor(*id);
            continue;
        }
        // Reached when the id or the value could not be read; entries that were imported have
        // already continued.
        skippedKeys.append(key);
    }
    return rows;
}

MultiCasesLegacyImport::MultiCasesLegacyImport(VelmoraDatabase &database, OpenBox openLegacyBox,
                                               UserSettingsRepository &settings, ProgressClock &clock)
    : m_database(database),
      m_openLegacyBox(std::move(openLegacyBox)),
      m_settings(settings),
      m_clock(clock)
{
}

QCoro::Task<> MultiCasesLegacyImport::init()
{
    if (m_settings.isMultiCasesDataMigrated())
        co_return;
    try {
        auto opening = m_openLegacyBox();
        KeyValueBox *box = co_await std::move(opening);
        QStringList skipped;
        // The clock is stamped once, so all imported rows share the same change time.
        std::vector<MultiCaseUserProgressTableData> rows = legacyCaseProgressRows(*box, m_clock.stampChange(), skipped);
        for (const QString &key : std::as_const(skipped))
            qCWarning(lcCases, "skipped the unreadable earlier case progress entry %s", qPrintable(key));
        // A new user's box is empty: the start then waits for no database, whose key is still being derived.
        if (!rows.empty()) {
            auto storing = m_database.batch([rows = std::move(rows)](SqlExecutor &e) {
                for (const auto &row : rows)
                    e.insert(row.table(), row.toColumns(), InsertMode::insertOrReplace);
            });
            co_await std::move(storing);
        }
        // Marked after the batch has finished, since marking first would lose the rows if storing
        // threw. An empty box is marked as well, so it is not opened again at the next start.
        auto marking = m_settings.setMultiCasesDataMigrated();
        co_await std::move(marking);
    } catch (const std::exception &error) {
        qCWarning(lcCases, "the earlier case progress was not imported, retried next start: %s", error.what());
    }
}

} // namespace tavrimo
