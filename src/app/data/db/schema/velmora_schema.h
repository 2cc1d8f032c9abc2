#pragma once

#include "data/db/query/table_spec.h"

#include <vector>

namespace tavrimo {

inline constexpr int kSchemaVersion = 7;

// The tables of today's schema, each built on first use from its row's field list.
namespace tables {
const TableSpec &multiCaseInfoTable();
const TableSpec &multiCaseVersionTable();
const TableSpec &multiCaseUserProgressTable();
const TableSpec &coursesTable();
const TableSpec &multiCasesTopicsTable();
const TableSpec &multiCasesFavoritesTable();
const TableSpec &questionsPackUserProgressTable();
const TableSpec &favoritesTable();
const TableSpec &mistakesTable();
const TableSpec &questionsFrequenciesTable();
const TableSpec &practiceStationProgressTable();
const TableSpec &practiceQuestionFrequenciesTable();
const TableSpec &countedQuizAnswersTable();
const TableSpec &questionsTable();
const TableSpec &sectionedPacksTable();
const TableSpec &rangePacksTable();
} // namespace tables

// All sixteen tables in creation order: courses_table comes before every table that refers to it.
const std::vector<const TableSpec *> &velmoraSchema();

} // namespace tavrimo
