/*
 * Turns the finished exam into a score, a medal, a chart colour and a message. The constructor
 * starts one detached computation that waits first for the exam state and then for the medal;
 * until it emits, the getters fall back to zeros, empty texts and red. In the lowest band the
 * state is emitted anew with each favourite flag, while the other bands emit it once.
 */
#include "multicases/screens/case/multi_case_results_cubit.h"

#include "common/async/run_detached.h"
#include "common/reactive/first_value.h"
#include "multicases/exam/multi_case_exam_rules.h"
#include "multicases/screens/case/multi_cases_navigation.h"
#include "multicases/screens/lists/multi_case_cells.h"

namespace tavrimo {

// The band is taken from the number of successful answers alone, not from their share. The low
// band leaves the switch and shares the final return.
ChartColor resultChartColorOf(int successful)
{
    switch (resultBandOf(successful)) {
    case MultiCaseResultBand::high:
        return ChartColor::green;
    case MultiCaseResultBand::middle:
        return ChartColor::yellow;
    case MultiCaseResultBand::low:
        break;
    }
    return ChartColor::red;
}

QString resultMotivationTextOf(int successful)
{
    switch (resultBandOf(successful)) {
    case MultiCaseResultBand::high:
        return QStringLiteral("Отлично! Вы прекрасно справились с этой задачей");
    case MultiCaseResultBand::middle:
        return QStringLiteral("Неплохо! Эта задача будет засчитана как изученная");
    case MultiCaseResultBand::low:
        break;
    }
    return QStringLiteral("Возможно эта задача показалась вам сложной?\n\n Добавьте её в избранное");
}

// The id is copied into m_favorite and only then moved into m_id. This relies on m_favorite being
// declared first in the class; the other order would hand it a moved-from id.
MultiCaseResultsCubit::MultiCaseResultsCubit(CalcMultiCaseMedalInteractor calcMedal,
                                             CurrentExamStateInteractor currentExam,
                                             MultiCasesFavoritesRepositoryImpl &favorites, MultiCaseId id,
                                             MultiCasesNavigation &navigation, QObject *parent)
    : StateHolder(MultiCaseResultsStateEmpty{}, parent),
      m_calcMedal(std::move(calcMedal)),
      m_currentExam(currentExam),
      m_favorite(id, favorites),
      m_id(std::move(id)),
      m_navigation(navigation)
{
    runDetached(compute(), QStringLiteral("case exam results"));
}

QCoro::Task<> MultiCaseResultsCubit::compute()
{
    const LoadToken token = startLoad();
    // The waits below work on local copies, so the members are not needed while the coroutine is
    // suspended.
    const MultiCaseId id = m_id;
    const CurrentExamStateInteractor currentExam = m_currentExam;
    CalcMultiCaseMedalInteractor calcMedal = m_calcMedal;
    auto readingExam = firstValue(currentExam.run());
    const MultiCaseExamCurrentState exam = co_await std::move(readingExam);
    // Checked after each wait, before the state or members are touched again, because the load may
    // have been superseded meanwhile.
    if (!token.isCurrent())
        co_return;
    MultiCaseMedal medal = MultiCaseMedal::none;
    try {
        auto calculating = calcMedal.run(id);
        medal = co_await std::move(calculating);
    } catch (const CourseIdNotFound &) {
        // An unknown course ends the computation with the state still empty; other exceptions pass
        // on to the detached runner.
        co_return;
    }
    if (!token.isCurrent())
        co_return;
    // The qualified name is needed because the member successCount() hides the free function here.
    const int successful = tavrimo::successCount(exam.answered);
    const MultiCaseResultsStateData data{successful, int(exam.answered.size()), medal, resultChartColorOf(successful),
                                         MultiCaseResultsMotivationBlockText{resultMotivationTextOf(successful)}};
    // Only the lowest band offers the favourite, so the others are done without a subscription.
    if (resultBandOf(successful) != MultiCaseResultBand::low) {
        emitState(data);
        co_return;
    }
    // The subscription is the holder's own and ends with it.
    m_favoriteFlag = m_favorite.isFavorite().subscribe([this, data](const bool &isFavorite) {
        // Each flag rebuilds the full state from the captured score. In this band the page
        // therefore stays empty until the first flag arrives, and adding the case later changes
        // only isFavorite.
        MultiCaseResultsStateData withFlag = data;
        withFlag.motivation =
            MultiCaseResultsMotivationBlockFavorite{resultMotivationTextOf(data.successCount), isFavorite};
        emitState(std::move(withFlag));
    });
}

int MultiCaseResultsCubit::successCount() const
{
    return data() ? data()->successCount : 0;
}

int MultiCaseResultsCubit::answeredCount() const
{
    return data() ? data()->answeredCount : 0;
}

// The cast comes before the division, so 3 of 4 gives 0.75 and not 0.
double MultiCaseResultsCubit::fraction() const
{
    // A case without questions is answered by nothing: an empty ring, never a division by zero.
    return answeredCount() > 0 ? double(successCount()) / answeredCount() : 0.0;
}

int MultiCaseResultsCubit::chartColor() const
{
    // The view gets the enum's position, so reordering ChartColor would change the colours shown.
    return int(data() ? data()->color : ChartColor::red);
}

QString MultiCaseResultsCubit::medalName() const
{
    switch (data() ? data()->medal : MultiCaseMedal::none) {
    case MultiCaseMedal::bronze:
        return QStringLiteral("Бронза");
    case MultiCaseMedal::silver:
        return QStringLiteral("Серебро");
    case MultiCaseMedal::gold:
        return QStringLiteral("Золото");
    case MultiCaseMedal::none:
        break;
    }
    return QString();
}

QUrl MultiCaseResultsCubit::medalImage() const
{
    return smallMedalImageOf(data() ? data()->medal : MultiCaseMedal::none);
}

QString MultiCaseResultsCubit::motivationText() const
{
    if (!data())
        return QString();
    // Works for both kinds of block because each has a text member; a new alternative would need
    // one too.
    return std::visit([](const auto &block) { return block.text; }, data()->motivation);
}

bool MultiCaseResultsCubit::asksForFavorite() const
{
    return data() && std::holds_alternative<MultiCaseResultsMotivationBlockFavorite>(data()->motivation);
}

bool MultiCaseResultsCubit::isFavorite() const
{
    // get_if gives null for the plain text block, so a case in a higher band reads as not
    // favourite here even if it is stored as one.
    const auto *block = data() ? std::get_if<MultiCaseResultsMotivationBlockFavorite>(&data()->motivation) : nullptr;
    return block && block->isFavorite;
}

void MultiCaseResultsCubit::addToFavorites()
{
    // The shown flag changes when the subscription reports the new set, not here.
    m_favorite.add();
}

void MultiCaseResultsCubit::removeFromFavorites()
{
    m_favorite.remove();
}

void MultiCaseResultsCubit::showAnswers()
{
    m_navigation.backToAnswers();
}

void MultiCaseResultsCubit::closeExam()
{
    m_navigation.closeExam();
}

void MultiCaseResultsCubit::close()
{
    // Cancelled before the base closes, so no late flag emits into a closed holder.
    m_favoriteFlag.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_multi_case_results_cubit.cpp"
