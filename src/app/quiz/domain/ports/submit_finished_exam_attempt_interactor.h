#pragma once

#include "domain/entities/exam_attempt.h"

#include <QCoroTask>

namespace tavrimo {

// Hands a finished exam to the exam statistics: completes once it is stored for upload.
class SubmitFinishedExamAttemptInteractor {
public:
    virtual ~SubmitFinishedExamAttemptInteractor() = default;
    virtual QCoro::Task<> run(ExamAttempt attempt) = 0;
};

} // namespace tavrimo
