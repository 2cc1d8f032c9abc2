/*
 * Gathers the table specs into the one list that other code walks when it needs the whole schema.
 * StepSchema starts from it to derive older versions, and SqlExecutor searches it for tables that
 * refer to a written one.
 */
#include "data/db/schema/velmora_schema.h"

namespace tavrimo {

const std::vector<const TableSpec *> &velmoraSchema()
{
    using namespace tables;
    // Filled once, on the first call, and shared by all callers after that. It holds pointers to
    // the specs and not copies, so code that wants an altered spec copies it first, as tablesOf
    // does. A table left out here is missing from step schemas and from the search for references
    // too.
    static const std::vector<const TableSpec *> all{&multiCaseInfoTable(),
                                                    &multiCaseVersionTable(),
                                                    &multiCaseUserProgressTable(),
                                                    &coursesTable(),
                                                    &multiCasesTopicsTable(),
                                                    &multiCasesFavoritesTable(),
                                                    &questionsPackUserProgressTable(),
                                                    &favoritesTable(),
                                                    &mistakesTable(),
                                                    &questionsFrequenciesTable(),
                                                    &practiceStationProgressTable(),
                                                    &practiceQuestionFrequenciesTable(),
                                                    &countedQuizAnswersTable(),
                                                    &questionsTable(),
                                                    &sectionedPacksTable(),
                                                    &rangePacksTable()};
    return all;
}

} // namespace tavrimo
