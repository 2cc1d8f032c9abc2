#include "common/reactive/subscription.h"

#include <utility>

namespace tavrimo {

Subscription::Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}

Subscription::Subscription(Subscription &&other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}

Subscription &Subscription::operator=(Subscription &&other) noexcept
{
    if (this != &other) {
        cancel();
        m_cancel = std::exchange(other.m_cancel, {});
    }
    return *this;
}

Subscription::~Subscription()
{
    cancel();
}

void Subscription::cancel()
{
    // Cleared before the call, so a cancel that re-enters through a listener runs once.
    if (auto cancel = std::exchange(m_cancel, {}))
        cancel();
}

namespace detail {

SubscriptionHolder::SubscriptionHolder(Subscription subscription, QObject *owner)
    : QObject(owner),
      m_subscription(std::move(subscription))
{
}

} // namespace detail
} // namespace tavrimo
