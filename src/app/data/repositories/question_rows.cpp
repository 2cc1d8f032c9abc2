/*
 * Builds questions and packs from rows of the content tables. For a pack, readPacksByIds reads its
 * row, and section() or block() then asks the questionsOf callback for the questions that row
 * lists, which leads through readByIds to question(). Every question read advances m_random, so
 * one instance must not be used from two threads at once.
 */
#include "data/repositories/question_rows.h"

#include <algorithm>

namespace tavrimo {

const QString &QuestionRows::questionColumns()
{
    static const QString columns = QStringLiteral("id, number, question_text, answers, image_ref");
    return columns;
}

QuestionRows::QuestionRows(QString contentUrl)
    : m_contentUrl(std::move(contentUrl)),
      m_random(QRandomGenerator::global()->generate())
{
}

Question QuestionRows::question(const SqliteStatement &row, const CourseId &courseId)
{
    // Positions in the list of questionColumns(): the two must change together, or a value is read
    // from the wrong column.
    enum Column { id, number, text, answersBlob, imageRefText };
    QList<Answer> answers = QuestionAnswersConverter::answersFromSql(row.blobView(answersBlob));
    std::shuffle(answers.begin(), answers.end(), m_random);
    // A stored reference "img7" becomes the content URL followed by "/img7.jpg". A null column
    // leaves the image absent instead of giving an address without a file name.
    std::optional<QString> imageRef;
    if (!row.isNull(imageRefText))
        imageRef = m_contentUrl + u'/' + row.text(imageRefText) + QStringLiteral(".jpg");
    return Question(QuestionId{int(row.integer(id)), courseId}, int(row.integer(number)), row.text(text),
                    std::move(answers), std::move(imageRef));
}

SectionedQuestionsPackPtr QuestionRows::section(const SectionedPacksTableData &row, const QuestionsOf &questionsOf)
{
    return std::make_shared<const SectionedQuestionsPack>(int(row.id), row.courseId, row.sectionName,
                                                          row.sectionSubname.value_or(QString()),
                                                          questionsOf(row.questionIds));
}

// The range bounds are positions counted from 1, both ends included, as questionsContentFromFile
// writes them: the first full block is 1 to 100.
RangeQuestionsPackPtr QuestionRows::block(const RangePacksTableData &row, const QuestionsOf &questionsOf)
{
    return std::make_shared<const RangeQuestionsPack>(int(row.id), row.courseId, int(row.startRange), int(row.endRange),
                                                      questionsOf(row.questionIds));
}

QList<Question> QuestionRows::readByIds(SqlExecutor &e, const QList<QuestionId> &ids)
{
    const QString sql =
        QStringLiteral("SELECT %1 FROM questions_table WHERE course_id = ?1 AND id = ?2").arg(questionColumns());
    QList<Question> questions;
    questions.reserve(ids.size());
    // One query per id keeps the caller's order and repeats: 9, 4, 9 gives three questions in that
    // order, which a single IN query would not. The result can be shorter than ids, so the two
    // must not be matched by index.
    for (const QuestionId &id : ids)
        e.select(sql, {id.courseId.id, id.id},
                 [&](const SqliteStatement &row) { questions.append(question(row, id.courseId)); });
    return questions;
}

QList<QuestionsPackPtr> QuestionRows::readPacksByIds(SqlExecutor &e, const QList<QuestionsPackId> &ids)
{
    QList<QuestionsPackPtr> packs;
    for (const QuestionsPackId &id : ids) {
        // A pack row lists bare question numbers; the pack's own course completes them. The lambda
        // holds references to locals, so it must not be kept beyond this loop step.
        const QuestionsOf questionsOf = [&](const std::vector<std::int32_t> &questionIds) {
            QList<QuestionId> asked;
            asked.reserve(qsizetype(questionIds.size()));
            for (const std::int32_t questionId : questionIds)
                asked.append(QuestionId{questionId, id.courseId});
            return readByIds(e, asked);
        };
        const SqlParams params{id.courseId.id, id.id};
        // Sections and ranges are in separate tables and may share a number, so the flag decides
        // which table id 3 is looked up in.
        if (id.isSection) {
            for (const auto &row : e.selectRows<SectionedPacksTableData>(
                     QStringLiteral("SELECT * FROM sectioned_packs_table WHERE course_id = ?1 AND id = ?2"), params))
                packs.append(section(row, questionsOf));
        } else {
            for (const auto &row : e.selectRows<RangePacksTableData>(
                     QStringLiteral("SELECT * FROM range_packs_table WHERE course_id = ?1 AND id = ?2"), params))
                packs.append(block(row, questionsOf));
        }
    }
    return packs;
}

} // namespace tavrimo
