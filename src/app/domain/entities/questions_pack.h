#pragma once

#include "domain/entities/question.h"
#include "domain/entities/questions_pack_id.h"

#include <QList>
#include <QString>
#include <memory>

namespace tavrimo {

// A named list of questions: a block of consecutive questions or a content section.
class QuestionsPack {
public:
    virtual ~QuestionsPack() = default;

    const QuestionsPackId &id() const { return m_id; }
    virtual QString name() const = 0;
    // In the stored order of the pack's question ids.
    const QList<Question> &questions() const { return m_questions; }

protected:
    QuestionsPack(QuestionsPackId id, QList<Question> questions);

private:
    QuestionsPackId m_id;
    QList<Question> m_questions;
};

using QuestionsPackPtr = std::shared_ptr<const QuestionsPack>;

// A block: the questions at the 1-based content positions start to end.
class RangeQuestionsPack final : public QuestionsPack {
public:
    RangeQuestionsPack(int id, CourseId courseId, int start, int end, QList<Question> questions);

    int start() const { return m_start; }
    int end() const { return m_end; }
    QString name() const override;

private:
    int m_start;
    int m_end;
};

// A content section; a section without a subname carries the empty text.
class SectionedQuestionsPack final : public QuestionsPack {
public:
    SectionedQuestionsPack(int id, CourseId courseId, QString name, QString subname, QList<Question> questions);

    QString name() const override { return m_name; }
    const QString &subname() const { return m_subname; }

private:
    QString m_name;
    QString m_subname;
};

} // namespace tavrimo
