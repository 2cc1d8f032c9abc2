/*
 * Keeps the question list behind the pager and tells the views the least that changed. A new list
 * comes in through show, which first reports the changed pages among those already present, then
 * removes or adds rows at the end. The views read back through data, which maps a question to its
 * view state at that moment, so nothing mapped is stored.
 */
#include "quiz/screen/question_pages_model.h"

namespace tavrimo {

QuestionPagesModel::QuestionPagesModel(QObject *parent) : QAbstractListModel(parent) {}

void QuestionPagesModel::show(const QList<ExamQuestion> &questions, qsizetype count, const Look &look)
{
    const qsizetype kept = std::min(count, m_count);
    if (look != m_look) {
        m_look = look;
        m_questions = questions;
        pagesChanged(0, kept);
    } else if (questions.constData() != m_questions.constData()) {
        // Neighbouring changes are joined into one signal: if only questions 1 and 2 of 5 differ,
        // pagesChanged(1, 3) reports rows 1 to 2.
        const QList<ExamQuestion> before = std::exchange(m_questions, questions);
        qsizetype i = 0;
        while (i < kept) {
            if (before[i] == questions[i]) {
                ++i;
                continue;
            }
            const qsizetype first = i;
            while (i < kept && !(before[i] == questions[i]))
                ++i;
            pagesChanged(first, i);
        }
    }
    if (count == m_count)
        return;
    if (count < m_count) {
        // Going from 5 pages to 3 removes rows 3 to 4, as Qt takes the last row inclusively.
        beginRemoveRows({}, static_cast<int>(count), static_cast<int>(m_count - 1));
        m_count = count;
        endRemoveRows();
    } else {
        beginInsertRows({}, static_cast<int>(m_count), static_cast<int>(count - 1));
        m_count = count;
        endInsertRows();
    }
    emit countChanged();
}

QuestionViewState QuestionPagesModel::page(qsizetype row) const
{
    return QuestionsMapper::map(m_questions[row], row == 0, m_look.showCorrectness, m_look.answersChangeable,
                                m_look.tooltip);
}

void QuestionPagesModel::pagesChanged(qsizetype first, qsizetype last)
{
    if (first < last)
        emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(last - 1)));
}

int QuestionPagesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_count);
}

QVariant QuestionPagesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_count || role != Qt::UserRole)
        return {};
    return page(index.row()).toVariant();
}

QHash<int, QByteArray> QuestionPagesModel::roleNames() const
{
    return {{Qt::UserRole, "question"}};
}

} // namespace tavrimo

#include "moc_question_pages_model.cpp"
