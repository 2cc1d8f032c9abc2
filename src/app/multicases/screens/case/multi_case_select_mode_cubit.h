#pragma once

#include "common/state/state_holder.h"
#include "multicases/exam/task_exam_interactors.h"

#include <QtQmlIntegration>

namespace tavrimo {

class MultiCasesNavigation;

struct MultiCaseSelectModeState {
    static constexpr const char *kind = "data";
    // Absent until read, and when none is stored.
    std::optional<MultiCaseExamResult> bestResult;
    bool operator==(const MultiCaseSelectModeState &) const = default;
};

// The choice between viewing and solving a case, with its best exam result.
class MultiCaseSelectModeCubit : public TAVRIMO_STATE_HOLDER(StateHolder<MultiCaseSelectModeState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the clinical cases assembly")
    Q_PROPERTY(int number READ number CONSTANT)
    Q_PROPERTY(QString bestResultText READ bestResultText NOTIFY stateChanged)
    Q_PROPERTY(bool canSolve READ canSolve CONSTANT)
public:
    // Reads the best result at once.
    MultiCaseSelectModeCubit(MultiCaseInfo multiCase, GetMultiCaseBestExamResultInteractor bestResult,
                             MultiCasesNavigation &navigation, QObject *parent = nullptr);

    int number() const { return m_case.number; }
    // "Лучший результат: " with the result or "нет".
    QString bestResultText() const;
    // A case without questions has nothing to solve.
    bool canSolve() const { return !m_case.questions.empty(); }

    QCoro::Task<> load();
    Q_INVOKABLE void openLearn();
    Q_INVOKABLE void openExam();

private:
    MultiCaseInfo m_case;
    GetMultiCaseBestExamResultInteractor m_bestResult;
    MultiCasesNavigation &m_navigation;
};

} // namespace tavrimo
