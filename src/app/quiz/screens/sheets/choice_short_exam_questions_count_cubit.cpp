/*
 * Loads the range of question counts a short exam may have for one pack. load() asks the
 * interactor for the range, stores its bounds in the state and lets showLoaded() judge the typed
 * text against them.
 */
#include "quiz/screens/sheets/choice_short_exam_questions_count_cubit.h"

#include "quiz/domain/get_short_exam_available_count_interactor.h"

#include <algorithm>

namespace tavrimo {

ChoiceShortExamQuestionsCountCubit::ChoiceShortExamQuestionsCountCubit(
    std::shared_ptr<GetShortExamAvailableCountInteractor> availableCount, QuestionsPackId packId, CloseWithCount close,
    QObject *parent)
    : QuestionsCountHolder(std::move(close), parent),
      m_availableCount(std::move(availableCount)),
      m_packId(std::move(packId))
{
    notifyListSeparately(&ChoiceShortExamQuestionsCountCubit::countShortcuts,
                         &ChoiceShortExamQuestionsCountCubit::countShortcutsChanged);
}

QVariantList ChoiceShortExamQuestionsCountCubit::countShortcuts() const
{
    QVariantList out;
    for (const int count : state().countShortcuts)
        out << count;
    return out;
}

QCoro::Task<> ChoiceShortExamQuestionsCountCubit::load()
{
    const LoadToken token = startLoad();
    // Kept by the load: the holder may go while it waits.
    const std::shared_ptr<GetShortExamAvailableCountInteractor> availableCount = m_availableCount;
    auto reading = availableCount->call(m_packId);
    const IntRange available = co_await std::move(reading);
    // Nothing of this object may be used before this check, as it may be gone after the wait.
    if (!token.isCurrent())
        co_return;
    ChoiceShortExamQuestionsCountState next = state();
    // Raised to at least 1 so that the range shown never starts at zero: {0, 5} is stored as 1 to
    // 5.
    next.minValue = std::max(available.min, 1);
    next.maxValue = available.max;
    // Gets the range as read, not the raised minimum: {0, 5} offers only 5, while {3, 10} offers 3
    // and 10.
    next.countShortcuts = shortExamCountShortcuts(available);
    showLoaded(next);
}

} // namespace tavrimo

#include "moc_choice_short_exam_questions_count_cubit.cpp"
