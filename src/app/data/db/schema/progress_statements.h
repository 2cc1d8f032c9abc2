#pragma once

#include "data/db/schema/velmora_database.h"
#include "domain/entities/question_id.h"

#include <QCoroTask>
#include <QSet>
#include <QString>
#include <functional>

namespace tavrimo {

// The pieces every progress repository shares.
namespace progress {

// True when the table holds any row (at most one is read).
QCoro::Task<bool> hasAnyRow(VelmoraDatabase &database, QString table);

// Runs one statement with bound parameters on the database thread.
QCoro::Task<> execute(VelmoraDatabase &database, QString sql, SqlParams params);

// Reads the rows of a statement, each mapped on the database thread, as a watched query.
template <typename Result, typename Add>
Stream<Result> watchRows(VelmoraDatabase &database, QString sql, SqlParams params, Add add)
{
    return database.watch([sql, params, add](SqlExecutor &e) {
        Result result{};
        e.select(sql, params, [&](const SqliteStatement &row) { add(result, row); });
        return result;
    });
}

// The question ids of a course that a statement selects (its first column; ?1 is the course).
Stream<QSet<QuestionId>> watchQuestionIds(VelmoraDatabase &database, QString sql, CourseId courseId);

// Removes one question's row from a progress table.
QCoro::Task<> deleteQuestionRow(VelmoraDatabase &database, QString table, QuestionId id);

} // namespace progress
} // namespace tavrimo
