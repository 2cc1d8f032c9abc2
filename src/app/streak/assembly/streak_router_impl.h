#pragma once

#include "app/routing/page_opener.h"
#include "quiz/domain/ports/streak_quiz_router.h"
#include "streak/domain/streak_router.h"
#include "streak/screens/streak_navigation.h"

#include <functional>

namespace tavrimo {

class AppRouter;

// The streak's routes over the app's router: the pages, the four dialogs and the hand-over at the
// end of a streak exam.
class StreakRouterImpl final : public StreakRouter, public StreakQuizRouter, public StreakNavigation {
public:
    // A uniformly chosen index below `size`.
    using PickIndex = std::function<qsizetype(qsizetype size)>;

    // The sign-in page is the account's.
    StreakRouterImpl(AppRouter &router, OpenPage openLogin, PickIndex pick = defaultPick());

    QCoro::Task<> openStreakPage() override;
    QCoro::Task<> showEntranceBlockedDialog() override;
    QCoro::Task<> showStreakQuizResult() override;
    // One of three wordings, chosen at random; false unless "Исправить ошибки" was chosen.
    QCoro::Task<bool> askForStreakCorrectionWork() override;
    QCoro::Task<> openCalendar() override;
    QCoro::Task<> onSignInTap() override;
    QCoro::Task<bool> showStreakStatusDialog(QString picture, QString title, QString text) override;
    QCoro::Task<> showDisableStreakAccessDialog(QString text) override;

    static PickIndex defaultPick();

private:
    QCoro::Task<> pushAndForget(QString name, QVariant arguments = {});

    AppRouter &m_router;
    OpenPage m_openLogin;
    PickIndex m_pick;
};

} // namespace tavrimo
