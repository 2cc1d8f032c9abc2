/*
 * Builds both kinds of pack on a base that holds the id and the questions; each constructor fixes
 * isSection itself, so callers cannot give a block a section's id.
 */
#include "domain/entities/questions_pack.h"

namespace tavrimo {

QuestionsPack::QuestionsPack(QuestionsPackId id, QList<Question> questions)
    : m_id(std::move(id)),
      m_questions(std::move(questions))
{
}

RangeQuestionsPack::RangeQuestionsPack(int id, CourseId courseId, int start, int end, QList<Question> questions)
    : QuestionsPack(QuestionsPackId{id, std::move(courseId), false}, std::move(questions)),
      m_start(start),
      m_end(end)
{
}

QString RangeQuestionsPack::name() const
{
    // Start 21 and end 40 give "Блок: 21 - 40"; the numbers are not checked against the questions.
    return QStringLiteral("Блок: %1 - %2").arg(m_start).arg(m_end);
}

SectionedQuestionsPack::SectionedQuestionsPack(int id, CourseId courseId, QString name, QString subname,
                                               QList<Question> questions)
    : QuestionsPack(QuestionsPackId{id, std::move(courseId), true}, std::move(questions)),
      m_name(std::move(name)),
      m_subname(std::move(subname))
{
}

} // namespace tavrimo
