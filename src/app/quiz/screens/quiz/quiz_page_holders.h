/*
 * Creates the state holders of a quiz page lazily and hands QML the same pointer on each later
 * read. Reading a property runs its getter, which goes through once() to a cached field or, the
 * first time, to the factory. A layout therefore pays only for the holders it reads.
 */
#pragma once

#include "non_stop_quiz_cubit.h"
#include "question_numbers_cubit.h"
#include "questions_pager_cubit.h"
#include "quiz_cubit.h"
#include "real_exam_quiz_cubit.h"
#include "single_question_cubit.h"
#include "text_timer_cubit.h"

#include <QObject>
#include <QtQmlIntegration>
#include <functional>

namespace tavrimo {

// The state holders of one quiz page, each made on first use and gone with the page.
class QuizPageHolders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the quiz page")
    Q_PROPERTY(tavrimo::QuizCubit *quiz READ quiz CONSTANT)
    Q_PROPERTY(tavrimo::QuestionsPagerCubit *pager READ pager CONSTANT)
    Q_PROPERTY(tavrimo::QuestionNumbersCubit *numbers READ numbers CONSTANT)
    Q_PROPERTY(tavrimo::RealExamQuizCubit *realExam READ realExam CONSTANT)
    Q_PROPERTY(tavrimo::SingleQuestionCubit *singleQuestion READ singleQuestion CONSTANT)
    Q_PROPERTY(tavrimo::NonStopQuizCubit *nonStop READ nonStop CONSTANT)
    Q_PROPERTY(tavrimo::TextTimerCubit *timer READ timer CONSTANT)
public:
    // Each factory makes its holder with the given parent.
    struct Factories {
        std::function<QuizCubit *(QObject *)> quiz;
        std::function<QuestionsPagerCubit *(QObject *)> pager;
        std::function<QuestionNumbersCubit *(QObject *)> numbers;
        std::function<RealExamQuizCubit *(QObject *)> realExam;
        std::function<SingleQuestionCubit *(QObject *)> singleQuestion;
        std::function<NonStopQuizCubit *(QObject *)> nonStop;
        std::function<TextTimerCubit *(QObject *)> timer;
    };

    explicit QuizPageHolders(Factories factories, QObject *parent = nullptr);

    // The first call has the effects of the holder's constructor: for the quiz holder that starts
    // loading the header.
    QuizCubit *quiz();
    QuestionsPagerCubit *pager();
    QuestionNumbersCubit *numbers();
    RealExamQuizCubit *realExam();
    SingleQuestionCubit *singleQuestion();
    NonStopQuizCubit *nonStop();
    TextTimerCubit *timer();

private:
    // Caches by reference to the field, so a getter must pair a field with its own factory.
    // Passing this as parent ties the holder's lifetime to this object through Qt's parent
    // ownership, which is why nothing is deleted here.
    template <typename Holder>
    Holder *once(Holder *&field, const std::function<Holder *(QObject *)> &make)
    {
        // A factory that returns null is asked again on the next call. An empty std::function
        // throws std::bad_function_call, so a factory must be set for each getter in use.
        if (!field)
            field = make(this);
        return field;
    }

    Factories m_factories;
    // Null means not created yet.
    QuizCubit *m_quiz = nullptr;
    QuestionsPagerCubit *m_pager = nullptr;
    QuestionNumbersCubit *m_numbers = nullptr;
    RealExamQuizCubit *m_realExam = nullptr;
    SingleQuestionCubit *m_singleQuestion = nullptr;
    NonStopQuizCubit *m_nonStop = nullptr;
    TextTimerCubit *m_timer = nullptr;
};

} // namespace tavrimo
