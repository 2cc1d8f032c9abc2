/*
 * Defines the look of each quiz mode and the quiz type it starts, one factory function per mode,
 * all built through the same helper.
 */
#include "courses/screens/home/quiz_mode.h"

namespace tavrimo {

namespace {

// The icon is a plain file name, so "rare" becomes qrc:/assets/modes/rare.svg. Title and
// description hold Cyrillic text and therefore must be decoded as UTF-8, not Latin-1.
QuizMode mode(const char *icon, const char *title, const char *description, QuizType type)
{
    return {QUrl(QStringLiteral("qrc:/assets/modes/") + QLatin1StringView(icon) + QStringLiteral(".svg")),
            QString::fromUtf8(title), QString::fromUtf8(description), std::move(type)};
}

} // namespace

QuizMode QuizMode::exam()
{
    // The 80 is display text only: the quiz type is given no count here, so changing the text does
    // not change the quiz.
    return mode("exam", "Общий", "80 случайных вопросов, отвечая на которые вы сразу видите верный ответ",
                QuizTypeExam{});
}

QuizMode QuizMode::examForPassed()
{
    return mode("passed_exam", "По пройденным", "Пройдите экзамен только по изученным блокам или темам",
                QuizTypeExamForPassedQuestionPacks{});
}

QuizMode QuizMode::realExam()
{
    return mode("real_exam", "Аккредитация", "Пройдите экзамен как на настоящей аккредитации", QuizTypeVelmoraExam{});
}

QuizMode QuizMode::mistakes()
{
    return mode("mistakes", "Ошибки", "Вопросы в которых вы ошиблись 1 раз и более", QuizTypeMistakes{});
}

QuizMode QuizMode::rare()
{
    return mode("rare", "Редкие", "Вопросы, которые попадались вам реже всего", QuizTypeRare{});
}

QuizMode QuizMode::marathon()
{
    // As with the exam, the 30 seconds are only described here and not passed to the quiz type.
    return mode("marathon", "Марафон", "30 секунд на вопрос, решайте до первой ошибки", QuizTypeMarathon{});
}

QuizMode QuizMode::sprint()
{
    return mode("sprint", "Спринт", "Установите таймер и решите столько тестов, сколько успеете", QuizTypeSprint{});
}

QuizMode QuizMode::nonstop()
{
    return mode("nonstop", "Нон-стоп", "Решите все тесты по своей специальности, испытайте себя", QuizTypeNonStop{});
}

} // namespace tavrimo
