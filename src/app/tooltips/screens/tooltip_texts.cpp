/*
 * Maps each hint to its fixed Russian text. Most hints have two paragraphs, which the helper joins
 * with line-break markup, while the single-paragraph ones are returned as they are. Question
 * counts and time limits are part of the wording and are not read from any setting, so a change to
 * a quiz's rules has to be repeated here by hand.
 */
#include "tooltips/screens/tooltip_texts.h"

namespace tavrimo {

namespace {

// Both parts go in unescaped, which lets them carry markup of their own; a literal less-than sign
// or ampersand in a text would have to be written as an entity.
QString paragraphs(const char *first, const char *second)
{
    return QString::fromUtf8(first) + QStringLiteral("<br><br>") + QString::fromUtf8(second);
}

} // namespace

QString tooltipText(TavrimoTooltip tooltip)
{
    // There is no default branch, so a compiler that checks enum switches can report a hint added
    // without a case; at run time such a value would get the text after the switch.
    switch (tooltip) {
    case TavrimoTooltip::trainingQuiz:
        return paragraphs("Выбрав режим тренировки в данном блоке, вы можете прорешать все тесты и проверить себя - "
                          "без оценки.",
                          "Чтобы блок был оценен и отмечен как пройденный, необходимо прорешать его в режиме зачёта.");
    case TavrimoTooltip::learnQuestionsFavorites:
        return paragraphs("Вы выбрали только избранное из данного блока.",
                          "Если вы захотите позже просматривать все тесты из данного блока, то выключите кнопку "
                          "напротив избранного.");
    case TavrimoTooltip::learnQuestionsMistakes:
        return paragraphs("Вы выбрали только ошибки из данного блока.",
                          "Если вы захотите позже просматривать все тесты из данного блока, то выключите кнопку "
                          "напротив ошибок.");
    case TavrimoTooltip::startupChangeCourse:
        return QStringLiteral("Сменить специальность вы можете в профиле");
    case TavrimoTooltip::learnQuestions:
        return paragraphs("Вы можете изучать вопросы данного блока в режиме тренировки.",
                          "Но, блок не будет засчитан как пройденный, пока вы не сдадите по нему зачёт.");
    case TavrimoTooltip::regularExamQuiz:
        return paragraphs("Данный режим максимально приближен к реальному тестированию на аккредитации",
                          "<span style=\"font-weight:600\">Вам дается 80 вопросов и 60 минут</span> Возвращаться к "
                          "предыдущим отвеченным вопросам и изменять ответы разрешается до того, как вы нажмете "
                          "кнопку “завершить”");
    case TavrimoTooltip::marathonQuiz:
        return paragraphs("В режиме марафона вы можете решать тесты до первой ошибки.",
                          "Время ответа на вопрос - 30 секунд.");
    case TavrimoTooltip::correctionWorkButton:
        return QStringLiteral("Чтобы выполнить работу над ошибками, воспользуйтесь плавающей кнопкой внизу экрана");
    // Leaves the switch for the final return, which also gives the function a value on every path.
    case TavrimoTooltip::rareQuestions:
        break;
    }
    return QStringLiteral("Приложение автоматически генерирует 50 вопросов, которые попадались вам реже всего.");
}

} // namespace tavrimo
