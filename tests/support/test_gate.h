#pragma once

#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"

#include <QCoroTask>

namespace testing_support {

// Holds the coroutines of a fake at one point until the test opens it. Opening lets go those waiting
// then, on the event loop's next turn; a gate that goes away ends their waits with AbandonedWait
// instead of leaving their frames suspended.
class TestGate {
public:
    QCoro::Task<> passage() const
    {
        auto opened = tavrimo::firstValue(m_opened.stream());
        co_await std::move(opened);
    }

    void open() { m_opened.post(true); }

private:
    tavrimo::EventSubject<bool> m_opened;
};

} // namespace testing_support
