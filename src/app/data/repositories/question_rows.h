#pragma once

#include "data/db/query/sql_executor.h"
#include "data/db/schema/content_rows.h"
#include "domain/repositories/questions_repository.h"

#include <QRandomGenerator>
#include <functional>

namespace tavrimo {

// Turns the content tables' rows into the questions and packs the question repository serves: one path
// for the whole course's load and for the reads of a few rows by id. Runs on the database thread.
class QuestionRows {
public:
    // The questions' columns in the order question() reads them; a query may add more after them.
    static const QString &questionColumns();

    // One generator for many rows: the shared one takes a lock on every draw.
    explicit QuestionRows(QString contentUrl);

    // A row of questionColumns(). The course is the one asked for: every question shares its id
    // instead of a copy read from each row. Every read presents the answers in a new order.
    Question question(const SqliteStatement &row, const CourseId &courseId);

    using QuestionsOf = std::function<QList<Question>(const std::vector<std::int32_t> &ids)>;
    static SectionedQuestionsPackPtr section(const SectionedPacksTableData &row, const QuestionsOf &questionsOf);
    static RangeQuestionsPackPtr block(const RangePacksTableData &row, const QuestionsOf &questionsOf);

    // Straight from the database, in the order given; ids not stored are skipped.
    QList<Question> readByIds(SqlExecutor &e, const QList<QuestionId> &ids);
    // Each with its questions read as above; ids not stored are skipped.
    QList<QuestionsPackPtr> readPacksByIds(SqlExecutor &e, const QList<QuestionsPackId> &ids);

private:
    QString m_contentUrl;
    QRandomGenerator m_random;
};

} // namespace tavrimo
