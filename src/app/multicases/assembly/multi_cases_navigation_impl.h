#pragma once

#include "multicases/screens/case/multi_cases_navigation.h"

#include <functional>

namespace tavrimo {

class AppRouter;

// The case screens' navigation over the app's router and the case route names.
class MultiCasesNavigationImpl final : public MultiCasesNavigation {
public:
    // Offers a found course update; completes once the offer was answered.
    using OfferCourseUpdate = std::function<QCoro::Task<>(CourseCheckUpdateResult)>;

    MultiCasesNavigationImpl(AppRouter &router, OfferCourseUpdate offerCourseUpdate)
        : m_router(router),
          m_offerCourseUpdate(std::move(offerCourseUpdate))
    {
    }

    void openLearn(const MultiCaseInfo &multiCase) override;
    void openExam(const MultiCaseInfo &multiCase) override;
    void openResults(const MultiCaseId &id) override;
    void backToAnswers() override;
    void closeExam() override;
    void openExplanation(const QString &explanation) override;
    void openImage(const QUrl &source, const QString &heroTag) override;
    QCoro::Task<bool> confirmLeavingExam() override;
    void back() override;
    void openTopic(const MultiCasesTopicId &topicId) override;
    void openSelectMode(const MultiCaseInfo &multiCase) override;
    void openSearch() override;
    QCoro::Task<> offerCourseUpdate(CourseCheckUpdateResult result) override;

private:
    AppRouter &m_router;
    OfferCourseUpdate m_offerCourseUpdate;
};

} // namespace tavrimo
