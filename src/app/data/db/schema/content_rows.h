/*
 * Value types that carry course content between SQL results and the rest of the program. A result
 * row comes in through fromRow(), a record goes out through toColumns(), and table() tells which
 * table both belong to. Three of the tables are keyed by their own id together with courseId. The
 * structs hold no connection, so they can be copied and passed between threads freely as values.
 */
#pragma once

#include "data/db/query/table_spec.h"
#include "data/db/schema/blob_converters.h"
#include "data/db/sqlite/sql_value.h"
#include "data/db/sqlite/sqlite_statement.h"
#include "domain/entities/course_id.h"

#include <optional>

namespace tavrimo {

// Row records of the course content tables. Course ids are held as their id text.

struct CoursesTableData {
    CourseId id;
    QString name;
    QString sectionName;
    QString fileName;
    std::int64_t version = 0;
    std::int64_t generatedDate = 0;
    bool isMultiCasesAvailable = false;
    bool isPracticeAvailable = false;
    bool isCurrent = false;

    static const TableSpec &table();
    static CoursesTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const CoursesTableData &) const = default;
};

// A courses_table row written column by column (absent columns are left alone).
struct CoursesTableCompanion {
    // An empty optional here means "do not write this column", not SQL null. The two cannot be
    // confused, since no member of CoursesTableData is optional.
    std::optional<CourseId> id;
    std::optional<QString> name;
    std::optional<QString> sectionName;
    std::optional<QString> fileName;
    std::optional<std::int64_t> version;
    std::optional<std::int64_t> generatedDate;
    std::optional<bool> isMultiCasesAvailable;
    std::optional<bool> isPracticeAvailable;
    std::optional<bool> isCurrent;

    static const TableSpec &table();
    ColumnMap toColumns() const;
    bool operator==(const CoursesTableCompanion &) const = default;
};

struct QuestionsTableData {
    std::int64_t id = 0;
    CourseId courseId;
    std::int64_t number = 0;
    QString questionText;
    std::vector<QuestionAnswer> answers;
    // Here an empty optional is the value itself, a question without an image reference, unlike in
    // CoursesTableCompanion.
    std::optional<QString> imageRef;
    bool deleted = false;

    static const TableSpec &table();
    static QuestionsTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const QuestionsTableData &) const = default;
};

struct SectionedPacksTableData {
    std::int64_t id = 0;
    CourseId courseId;
    QString sectionName;
    // No subname and an empty subname are different values, and operator== tells them apart.
    std::optional<QString> sectionSubname;
    // Elements are 32-bit while QuestionsTableData::id is 64-bit, so a listed id must not exceed
    // 2147483647. Order counts in comparisons: {1, 2} and {2, 1} make two packs unequal.
    std::vector<std::int32_t> questionIds;

    static const TableSpec &table();
    static SectionedPacksTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const SectionedPacksTableData &) const = default;
};

struct RangePacksTableData {
    std::int64_t id = 0;
    CourseId courseId;
    std::int64_t startRange = 0;
    std::int64_t endRange = 0;
    std::vector<std::int32_t> questionIds;

    static const TableSpec &table();
    static RangePacksTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const RangePacksTableData &) const = default;
};

} // namespace tavrimo
