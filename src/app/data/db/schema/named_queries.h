#pragma once

#include "data/db/query/sql_executor.h"
#include "data/db/schema/content_rows.h"

namespace tavrimo::queries {

// The named queries of the database; each binds the course id as parameter 1.
std::int64_t getQuestionsCount(SqlExecutor &executor, const CourseId &courseId);
std::int64_t getMultiCasesCount(SqlExecutor &executor, const CourseId &courseId);
std::vector<RangePacksTableData> selectAllRangePacks(SqlExecutor &executor, const CourseId &courseId);
std::vector<SectionedPacksTableData> selectAllSectionedPacks(SqlExecutor &executor, const CourseId &courseId);

} // namespace tavrimo::queries
