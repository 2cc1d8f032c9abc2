/*
 * Declares the records that carry learning progress to and from the database: favorites, mistakes,
 * question frequencies, pack results and practice stations. Each table has a Data struct for a
 * whole row, with fromRow and toColumns, and a Companion struct of optionals for writes that touch
 * only some columns. Progress is kept per course, so the course id appears in each record beside
 * the question, pack or station id. The frequencies records are templates whose parameter serves
 * only to tell two tables apart.
 */
#pragma once

#include "data/db/query/table_spec.h"
#include "data/db/sqlite/sql_value.h"
#include "data/db/sqlite/sqlite_statement.h"
#include "domain/entities/course_id.h"

#include <optional>

namespace tavrimo {

// Row records and partial rows of the test and practice progress tables. Each begins with the
// sync marker (updatedAtMs, isDirty); course ids are held as their id text.

struct FavoritesTableData {
    std::int64_t updatedAtMs = 0;
    // Records start out dirty unless the creator says otherwise, here and in the other Data
    // structs below.
    bool isDirty = true;
    std::int64_t questionId = 0;
    CourseId courseId;
    // The two flags are independent: a question can be learned without being a favorite.
    bool isFavorite = false;
    bool isLearned = false;

    static const TableSpec &table();
    static FavoritesTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const FavoritesTableData &) const = default;
};

// An unset member means "not part of this write", which is not the same as false or 0. To clear a
// flag, set it to false explicitly.
struct FavoritesTableCompanion {
    std::optional<std::int64_t> updatedAtMs;
    std::optional<bool> isDirty;
    std::optional<std::int64_t> questionId;
    std::optional<CourseId> courseId;
    std::optional<bool> isFavorite;
    std::optional<bool> isLearned;

    static const TableSpec &table();
    ColumnMap toColumns() const;
    bool operator==(const FavoritesTableCompanion &) const = default;
};

struct MistakesTableData {
    std::int64_t updatedAtMs = 0;
    bool isDirty = true;
    std::int64_t questionId = 0;
    CourseId courseId;
    // Starts as true, so a record made for a question counts as a mistake unless told otherwise.
    // The counter is separate: a default-built record has haveMistake true and mistakeCount 0.
    bool haveMistake = true;
    std::int64_t mistakeCount = 0;

    static const TableSpec &table();
    static MistakesTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const MistakesTableData &) const = default;
};

struct MistakesTableCompanion {
    std::optional<std::int64_t> updatedAtMs;
    std::optional<bool> isDirty;
    std::optional<std::int64_t> questionId;
    std::optional<CourseId> courseId;
    std::optional<bool> haveMistake;
    std::optional<std::int64_t> mistakeCount;

    static const TableSpec &table();
    ColumnMap toColumns() const;
    bool operator==(const MistakesTableCompanion &) const = default;
};

// How often each question was missed: the tests and the practice keep tables of one form, told
// apart by `Table`.
template <typename Table>
struct FrequenciesTableData {
    // The parameter is not used by any member, so both instantiations have the same fields yet are
    // unrelated types. The compiler thus rejects a practice row where a test row is expected.
    std::int64_t updatedAtMs = 0;
    bool isDirty = true;
    std::int64_t questionId = 0;
    CourseId courseId;
    std::int64_t dropsCount = 0;

    static const TableSpec &table();
    static FrequenciesTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const FrequenciesTableData &) const = default;
};

// Also the form of the increment upserts: a value may be an SqlExpression.
template <typename Table>
struct FrequenciesTableCompanion {
    // With SqlValue the compiler no longer checks that a value suits its column, as it does in the
    // other companions. The caller has to supply the right kind, for instance the id text for
    // courseId.
    std::optional<SqlValue> updatedAtMs;
    std::optional<SqlValue> isDirty;
    std::optional<SqlValue> questionId;
    std::optional<SqlValue> courseId;
    // For an increment this holds an expression for the database to evaluate, so the old count
    // need not be read first.
    std::optional<SqlValue> dropsCount;

    static const TableSpec &table();
    ColumnMap toColumns() const;
    bool operator==(const FrequenciesTableCompanion &) const = default;
};

// Tags that are declared but need no definition, since they serve only as template arguments.
struct QuestionsFrequenciesTable;
struct PracticeQuestionFrequenciesTable;
using QuestionsFrequenciesTableData = FrequenciesTableData<QuestionsFrequenciesTable>;
using QuestionsFrequenciesTableCompanion = FrequenciesTableCompanion<QuestionsFrequenciesTable>;
using PracticeQuestionFrequenciesTableData = FrequenciesTableData<PracticeQuestionFrequenciesTable>;
using PracticeQuestionFrequenciesTableCompanion = FrequenciesTableCompanion<PracticeQuestionFrequenciesTable>;

struct QuestionsPackUserProgressTableData {
    std::int64_t updatedAtMs = 0;
    bool isDirty = true;
    std::int64_t packId = 0;
    CourseId courseId;
    // Belongs to the key along with packId and courseId, so it must be set correctly to reach the
    // intended row.
    bool isSection = false;
    // Empty means no result so far; 0 is a real result.
    std::optional<std::int64_t> bestResult;
    bool isCompleted = false;

    static const TableSpec &table();
    static QuestionsPackUserProgressTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const QuestionsPackUserProgressTableData &) const = default;
};

struct QuestionsPackUserProgressTableCompanion {
    std::optional<std::int64_t> updatedAtMs;
    std::optional<bool> isDirty;
    std::optional<std::int64_t> packId;
    std::optional<CourseId> courseId;
    std::optional<bool> isSection;
    // Unset outside leaves the column out of the write; set outside but empty inside writes "no
    // result". Plain std::nullopt gives the first case.
    std::optional<std::optional<std::int64_t>> bestResult;
    std::optional<bool> isCompleted;

    static const TableSpec &table();
    ColumnMap toColumns() const;
    bool operator==(const QuestionsPackUserProgressTableCompanion &) const = default;
};

struct PracticeStationProgressTableData {
    std::int64_t updatedAtMs = 0;
    bool isDirty = true;
    CourseId courseId;
    std::int64_t stationId = 0;
    bool isDone = false;

    static const TableSpec &table();
    static PracticeStationProgressTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const PracticeStationProgressTableData &) const = default;
};

// For a partial write to an existing row, courseId and stationId have to be set together, because
// both are key parts.
struct PracticeStationProgressTableCompanion {
    std::optional<std::int64_t> updatedAtMs;
    std::optional<bool> isDirty;
    std::optional<CourseId> courseId;
    std::optional<std::int64_t> stationId;
    std::optional<bool> isDone;

    static const TableSpec &table();
    ColumnMap toColumns() const;
    bool operator==(const PracticeStationProgressTableCompanion &) const = default;
};

} // namespace tavrimo
