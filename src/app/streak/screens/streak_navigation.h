#pragma once

#include <QCoroTask>
#include <QString>

namespace tavrimo {

// Where the streak screens lead; answered by the composition root over the app's router.
class StreakNavigation {
public:
    virtual ~StreakNavigation() = default;

    // Each completes when the opened route closes.
    virtual QCoro::Task<> openCalendar() = 0;
    virtual QCoro::Task<> onSignInTap() = 0;
    // True on "Начать решать"; false on "Отмена" or when closed without an answer.
    virtual QCoro::Task<bool> showStreakStatusDialog(QString picture, QString title, QString text) = 0;
    virtual QCoro::Task<> showDisableStreakAccessDialog(QString text) = 0;
};

} // namespace tavrimo
