/*
 * Gives each tooltip a text key, such as "TavrimoTooltip.marathonQuiz" for marathonQuiz.
 */
#include "tooltips/domain/show_tooltip_interactor.h"

namespace tavrimo {

QString tooltipKey(TavrimoTooltip tooltip)
{
    // Also the result for a value outside the enum, which matches no case below.
    const char *name = "trainingQuiz";
    // The names are written out by hand, so a new tooltip needs its own case; without one it would
    // share the key of trainingQuiz.
    switch (tooltip) {
    case TavrimoTooltip::trainingQuiz:
        break;
    case TavrimoTooltip::learnQuestionsFavorites:
        name = "learnQuestionsFavorites";
        break;
    case TavrimoTooltip::learnQuestionsMistakes:
        name = "learnQuestionsMistakes";
        break;
    case TavrimoTooltip::startupChangeCourse:
        name = "startupChangeCourse";
        break;
    case TavrimoTooltip::learnQuestions:
        name = "learnQuestions";
        break;
    case TavrimoTooltip::regularExamQuiz:
        name = "regularExamQuiz";
        break;
    case TavrimoTooltip::marathonQuiz:
        name = "marathonQuiz";
        break;
    case TavrimoTooltip::correctionWorkButton:
        name = "correctionWorkButton";
        break;
    case TavrimoTooltip::rareQuestions:
        name = "rareQuestions";
        break;
    }
    return QStringLiteral("TavrimoTooltip.") + QLatin1StringView(name);
}

} // namespace tavrimo
