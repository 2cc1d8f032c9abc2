#pragma once

#include "common/random_source.h"
#include "common/reactive/event_subject.h"
#include "quiz/domain/ports/submit_finished_exam_attempt_interactor.h"
#include "tooltips/domain/show_tooltip_interactor.h"

#include <QList>

namespace quiz_testing {

using namespace tavrimo;

class RecordingTooltips final : public ShowTooltipInteractor {
public:
    QList<TavrimoTooltip> shown;
    QCoro::Task<> run(TavrimoTooltip tooltip) override;
};

class RecordingExamAttempts final : public SubmitFinishedExamAttemptInteractor {
public:
    QList<ExamAttempt> submitted;
    bool fail = false;
    // A held attempt is kept when the test releases it.
    bool hold = false;
    void release() { m_released.add(true); }
    QCoro::Task<> run(ExamAttempt attempt) override;

private:
    EventSubject<bool> m_released;
};

// Every "random" order is the reverse of the given one, so selections can be checked exactly.
class ReversingRandomSource final : public RandomSource {
public:
    QList<qsizetype> permutation(qsizetype size) override;
};

} // namespace quiz_testing
