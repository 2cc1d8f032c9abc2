#pragma once

#include "data/db/query/sql_executor.h"
#include "multicases/domain/multi_cases.h"

#include <optional>
#include <vector>

namespace tavrimo {

// The only code that writes and reads the three case content tables. Each function runs on the
// database thread inside whatever transaction its caller holds.
namespace multi_cases_tables {

// Replaces the course's cases, version and topics.
void save(SqlExecutor &executor, const CourseId &courseId, const MultiCases &content);
// Removes the course's cases, version and topics: topics without their cases would list nothing.
void remove(SqlExecutor &executor, const CourseId &courseId);

// In the order they were stored, which is the file's.
std::vector<MultiCaseInfo> readCases(SqlExecutor &executor, const CourseId &courseId);
std::vector<MultiCasesTopic> readTopics(SqlExecutor &executor, const CourseId &courseId);
std::optional<int> readVersion(SqlExecutor &executor, const CourseId &courseId);

} // namespace multi_cases_tables

} // namespace tavrimo
