#pragma once

#include <QCoroTask>

namespace tavrimo {

// The streak screens the app frame opens.
class StreakRouter {
public:
    virtual ~StreakRouter() = default;

    // Ends when the streak page is closed.
    virtual QCoro::Task<> openStreakPage() = 0;
    virtual QCoro::Task<> showEntranceBlockedDialog() = 0;
};

} // namespace tavrimo
