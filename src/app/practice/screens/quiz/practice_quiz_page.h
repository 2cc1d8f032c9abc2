#pragma once

#include "components/models/row_list_model.h"
#include "practice/screens/quiz/practice_question_widget_factory.h"
#include "practice/screens/quiz/practice_quiz_cubit.h"

#include <QObject>
#include <QtQmlIntegration>

namespace tavrimo {

// What the quiz screen's QML reads: one page per question as its kind's view makes it, the
// question numbers, and the gestures back to the state holder.
class PracticeQuizPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the practice quiz route")
    Q_PROPERTY(tavrimo::RowListModel *pages READ pages CONSTANT)
    Q_PROPERTY(tavrimo::RowListModel *numbers READ numbers CONSTANT)
    // -1 while there is no page.
    Q_PROPERTY(int currentPage READ currentPage NOTIFY changed)
    // -1 when no question is current.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    // The test had no questions to start a quiz with: the page says so instead of showing a quiz.
    Q_PROPERTY(bool withoutQuestions READ withoutQuestions CONSTANT)
public:
    PracticeQuizPage(PracticeQuizCubit *cubit, PracticeQuestionWidgetFactory factory, bool withoutQuestions,
                     QObject *parent = nullptr);

    RowListModel *pages() { return &m_pages; }
    RowListModel *numbers() { return &m_numbers; }
    int currentPage() const;
    int currentIndex() const;
    bool withoutQuestions() const { return m_withoutQuestions; }
    PracticeQuizCubit *cubit() const { return m_cubit; }

    // A gesture of the view on that page, in the words its builder knows.
    Q_INVOKABLE void gesture(int page, const QString &name, const QVariantList &arguments);
    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void next();
    Q_INVOKABLE void closePage();

signals:
    void changed();

private:
    void show();

    PracticeQuizCubit *m_cubit;
    PracticeQuestionWidgetFactory m_factory;
    bool m_withoutQuestions;
    RowListModel m_pages{{"key", "view", "properties"}};
    RowListModel m_numbers{{"number", "border", "current"}};
};

} // namespace tavrimo
