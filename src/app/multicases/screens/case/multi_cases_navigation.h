#pragma once

#include "domain/entities/course_check_update.h"
#include "multicases/domain/multi_cases.h"

#include <QCoroTask>
#include <QUrl>

namespace tavrimo {

// Where the case screens go; the composition root answers over the app's router.
class MultiCasesNavigation {
public:
    virtual ~MultiCasesNavigation() = default;

    // Both take the place of the mode choice.
    virtual void openLearn(const MultiCaseInfo &multiCase) = 0;
    virtual void openExam(const MultiCaseInfo &multiCase) = 0;
    // Over the exam.
    virtual void openResults(const MultiCaseId &id) = 0;
    // From the results back to the exam's answers.
    virtual void backToAnswers() = 0;
    // The results and the exam under them together.
    virtual void closeExam() = 0;
    virtual void openExplanation(const QString &explanation) = 0;
    virtual void openImage(const QUrl &source, const QString &heroTag) = 0;
    // Whether the user still wants to leave an unfinished exam.
    virtual QCoro::Task<bool> confirmLeavingExam() = 0;
    // Closes the page on top.
    virtual void back() = 0;

    // The lists that lead to a case.
    virtual void openTopic(const MultiCasesTopicId &topicId) = 0;
    // The choice between viewing and solving the case.
    virtual void openSelectMode(const MultiCaseInfo &multiCase) = 0;
    virtual void openSearch() = 0;
    // Offers the update that a check found; completes once the offer was answered.
    virtual QCoro::Task<> offerCourseUpdate(CourseCheckUpdateResult result) = 0;
};

} // namespace tavrimo
