#pragma once

#include <QCoroTask>

namespace tavrimo {

// The one-time hints that the quiz engine offers.
enum class TavrimoTooltip { trainingQuiz, rareQuestions, marathonQuiz, regularExamQuiz, correctionWorkButton };

// Shows a hint the first time only; completes when it is closed (at once when it is not shown).
class ShowTooltipInteractor {
public:
    virtual ~ShowTooltipInteractor() = default;
    virtual QCoro::Task<> run(TavrimoTooltip tooltip) = 0;
};

} // namespace tavrimo
