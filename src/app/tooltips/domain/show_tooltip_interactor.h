#pragma once

#include <QCoroTask>
#include <QString>

namespace tavrimo {

// The one-time hints, each asked for where the user first meets what it explains.
enum class TavrimoTooltip {
    trainingQuiz,
    learnQuestionsFavorites,
    learnQuestionsMistakes,
    startupChangeCourse,
    learnQuestions,
    regularExamQuiz,
    marathonQuiz,
    correctionWorkButton,
    rareQuestions,
};

// "TavrimoTooltip.<name>": the hint's text form, also its storage key.
QString tooltipKey(TavrimoTooltip tooltip);

// Shows a hint the first time only; completes when it is dealt with (at once when it is not shown).
class ShowTooltipInteractor {
public:
    virtual ~ShowTooltipInteractor() = default;
    virtual QCoro::Task<> run(TavrimoTooltip tooltip) = 0;
};

} // namespace tavrimo
