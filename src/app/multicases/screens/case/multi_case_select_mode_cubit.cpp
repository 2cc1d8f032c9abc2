/*
 * Offers reading or solving a case and shows its best exam result. The constructor starts a
 * detached read, and the text is built from the state whenever it is asked for, so it changes once
 * the read emits.
 */
#include "multicases/screens/case/multi_case_select_mode_cubit.h"

#include "common/async/run_detached.h"
#include "multicases/screens/case/multi_cases_navigation.h"

namespace tavrimo {

MultiCaseSelectModeCubit::MultiCaseSelectModeCubit(MultiCaseInfo multiCase,
                                                   GetMultiCaseBestExamResultInteractor bestResult,
                                                   MultiCasesNavigation &navigation, QObject *parent)
    : StateHolder(MultiCaseSelectModeState{}, parent),
      m_case(std::move(multiCase)),
      m_bestResult(bestResult),
      m_navigation(navigation)
{
    runDetached(load(), QStringLiteral("case best result"));
}

QString MultiCaseSelectModeCubit::bestResultText() const
{
    // A best result of 7 out of 10 reads "7/10"; the text says "нет" while the read is still
    // running too.
    const std::optional<MultiCaseExamResult> &best = state().bestResult;
    return QStringLiteral("Лучший результат: ")
        + (best ? QStringLiteral("%1/%2").arg(best->correctCount).arg(best->allCount) : QStringLiteral("нет"));
}

QCoro::Task<> MultiCaseSelectModeCubit::load()
{
    const LoadToken token = startLoad();
    auto reading = m_bestResult.run(m_case.id);
    const std::optional<MultiCaseExamResult> best = co_await std::move(reading);
    // A load that is no longer current drops its result instead of emitting it.
    if (token.isCurrent())
        emitState({best});
}

void MultiCaseSelectModeCubit::openLearn()
{
    m_navigation.openLearn(m_case);
}

void MultiCaseSelectModeCubit::openExam()
{
    // Checked here as well, so a call from the view cannot open an exam without questions.
    if (canSolve())
        m_navigation.openExam(m_case);
}

} // namespace tavrimo

#include "moc_multi_case_select_mode_cubit.cpp"
