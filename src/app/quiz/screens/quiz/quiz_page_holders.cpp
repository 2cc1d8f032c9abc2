/*
 * Each getter passes its own cache field and the matching factory to once(), which creates the
 * holder on the first call and returns the same pointer afterwards.
 */
#include "quiz_page_holders.h"

namespace tavrimo {

// Only stores the factories; no holder is created until its getter is called.
QuizPageHolders::QuizPageHolders(Factories factories, QObject *parent)
    : QObject(parent),
      m_factories(std::move(factories))
{
}

QuizCubit *QuizPageHolders::quiz()
{
    return once(m_quiz, m_factories.quiz);
}

QuestionsPagerCubit *QuizPageHolders::pager()
{
    return once(m_pager, m_factories.pager);
}

QuestionNumbersCubit *QuizPageHolders::numbers()
{
    return once(m_numbers, m_factories.numbers);
}

RealExamQuizCubit *QuizPageHolders::realExam()
{
    return once(m_realExam, m_factories.realExam);
}

SingleQuestionCubit *QuizPageHolders::singleQuestion()
{
    return once(m_singleQuestion, m_factories.singleQuestion);
}

NonStopQuizCubit *QuizPageHolders::nonStop()
{
    return once(m_nonStop, m_factories.nonStop);
}

TextTimerCubit *QuizPageHolders::timer()
{
    return once(m_timer, m_factories.timer);
}

} // namespace tavrimo

#include "moc_quiz_page_holders.cpp"
