/*
 * Declares the moves the case screens can ask for, so that they depend on the MultiCasesNavigation
 * interface and not on the router. confirmLeavingExam alone gives an answer, as a task to be
 * awaited.
 */
#pragma once

#include "multicases/ui/multi_cases_navigation.h"

namespace tavrimo {

class AppRouter;

// The case screens' navigation over the app's router and the case route names.
class MultiCasesNavigationImpl final : public MultiCasesNavigation {
public:
    explicit MultiCasesNavigationImpl(AppRouter &router) : m_router(router) {}

    void openLearn(const MultiCaseInfo &multiCase) override;
    void openExam(const MultiCaseInfo &multiCase) override;
    void openResults(const MultiCaseId &id) override;
    void backToAnswers() override;
    void closeExam() override;
    void openExplanation(const QString &explanation) override;
    void openImage(const QUrl &source, const QString &heroTag) override;
    QCoro::Task<bool> confirmLeavingExam() override;
    void back() override;

private:
    // Held by reference, not owned: the router must outlive this object.
    AppRouter &m_router;
};

} // namespace tavrimo
