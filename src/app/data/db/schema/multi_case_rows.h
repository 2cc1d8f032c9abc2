/*
 * Declares the records that carry rows of the clinical-case tables. The Data structs hold a whole
 * row: fromRow builds one from a statement and toColumns turns it into a column map. The Companion
 * structs hold optionals for partial writes, so they offer toColumns but no fromRow. Only user
 * progress and favorites, the two tables with a sync marker, have companions. Equality compares
 * all members through the defaulted operator.
 */
#pragma once

#include "data/db/query/table_spec.h"
#include "data/db/sqlite/sql_value.h"
#include "data/db/sqlite/sqlite_statement.h"
#include "domain/entities/course_id.h"
#include "multicases/domain/multi_case_values.h"

#include <optional>

namespace tavrimo {

// Row records of the clinical-case tables. Course ids are held as their id text.

struct MultiCaseInfoTableData {
    QString multiCaseId;
    CourseId courseId;
    std::int64_t number = 0;
    MultiCaseDescription description;
    std::vector<MultiCaseQuestion> questions;
    // Empty when no diagnosis is stored, which is distinct from an empty text.
    std::optional<QString> diagnosis;

    static const TableSpec &table();
    static MultiCaseInfoTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const MultiCaseInfoTableData &) const = default;
};

struct MultiCaseVersionTableData {
    CourseId courseId;
    std::int64_t version = 0;

    static const TableSpec &table();
    static MultiCaseVersionTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const MultiCaseVersionTableData &) const = default;
};

struct MultiCasesTopicsTableData {
    std::int64_t id = 0;
    CourseId courseId;
    QString topicName;
    std::optional<QString> topicSubname;
    // The whole list of case ids belongs to a single column of the topic's row.
    std::vector<QString> multiCasesIds;

    static const TableSpec &table();
    static MultiCasesTopicsTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const MultiCasesTopicsTableData &) const = default;
};

struct MultiCaseUserProgressTableData {
    std::int64_t updatedAtMs = 0;
    // A new record starts out dirty; code that stores an already synchronised row has to clear
    // this itself.
    bool isDirty = true;
    QString multiCaseId;
    CourseId courseId;
    MultiCaseMedal medal = MultiCaseMedal::none;
    // Empty means no result, which differs from a stored result with zero correct answers.
    std::optional<MultiCaseExamResult> bestExamResult;

    static const TableSpec &table();
    static MultiCaseUserProgressTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const MultiCaseUserProgressTableData &) const = default;
};

struct MultiCaseUserProgressTableCompanion {
    std::optional<std::int64_t> updatedAtMs;
    std::optional<bool> isDirty;
    std::optional<QString> multiCaseId;
    std::optional<CourseId> courseId;
    std::optional<MultiCaseMedal> medal;
    // The outer optional tells whether the column takes part in the write, the inner one whether
    // there is a result. Assigning std::nullopt empties the outer one and so leaves the column
    // out; to write "no result", assign an empty std::optional<MultiCaseExamResult>.
    std::optional<std::optional<MultiCaseExamResult>> bestExamResult;

    static const TableSpec &table();
    ColumnMap toColumns() const;
    bool operator==(const MultiCaseUserProgressTableCompanion &) const = default;
};

struct MultiCasesFavoritesTableData {
    std::int64_t updatedAtMs = 0;
    bool isDirty = true;
    QString multiCaseId;
    CourseId courseId;
    // The flag is a value of the row, so a case that is no longer a favorite can keep its row with
    // false.
    bool isFavorite = false;

    static const TableSpec &table();
    static MultiCasesFavoritesTableData fromRow(const SqliteStatement &row, const QString &prefix = {});
    ColumnMap toColumns() const;
    bool operator==(const MultiCasesFavoritesTableData &) const = default;
};

struct MultiCasesFavoritesTableCompanion {
    std::optional<std::int64_t> updatedAtMs;
    std::optional<bool> isDirty;
    std::optional<QString> multiCaseId;
    std::optional<CourseId> courseId;
    std::optional<bool> isFavorite;

    static const TableSpec &table();
    ColumnMap toColumns() const;
    bool operator==(const MultiCasesFavoritesTableCompanion &) const = default;
};

} // namespace tavrimo
