#pragma once

#include "quiz/domain/exam_question.h"
#include "quiz/screen/question_view_state.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQmlIntegration>
#include <optional>

namespace tavrimo {

// The pages of the question pager: the first pages of the quiz's questions, one row each, its role
// "question" the page's question view map. A page is mapped when a view reads it, so a quiz of thousands
// of questions maps the pages in sight, not all of them; a new list tells the views only about the pages
// whose question or answer changed.
class QuestionPagesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the state holders")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // How the pages show their questions.
    struct Look {
        bool showCorrectness = false;
        bool answersChangeable = false;
        // Under the first question once it is answered.
        std::optional<QuestionTooltip> tooltip;

        bool operator==(const Look &) const = default;
    };

    explicit QuestionPagesModel(QObject *parent = nullptr);

    // Shows the first `count` of `questions` with `look`.
    void show(const QList<ExamQuestion> &questions, qsizetype count, const Look &look);
    int count() const { return static_cast<int>(m_count); }
    // The question of the page at `row`, within the list.
    const ExamQuestion &question(qsizetype row) const { return m_questions[row]; }
    // What the page at `row`, within the list, shows.
    QuestionViewState page(qsizetype row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void pagesChanged(qsizetype first, qsizetype last);

    // Kept whole: its storage cannot be taken by a later list, so an unchanged list is known by its data.
    QList<ExamQuestion> m_questions;
    qsizetype m_count = 0;
    Look m_look;
};

} // namespace tavrimo
