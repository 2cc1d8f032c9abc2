#pragma once

#include <QObject>
#include <functional>

namespace tavrimo {

// The end of one listener's interest in a stream. Cancels itself when destroyed, so a
// subscription kept as a member ends with its owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel);
    Subscription(Subscription &&other) noexcept;
    Subscription &operator=(Subscription &&other) noexcept;
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;
    ~Subscription();

    void cancel();
    bool isActive() const { return static_cast<bool>(m_cancel); }

private:
    std::function<void()> m_cancel;
};

namespace detail {

// Keeps a subscription alive for as long as the QObject it is a child of.
class SubscriptionHolder : public QObject {
public:
    SubscriptionHolder(Subscription subscription, QObject *owner);

private:
    Subscription m_subscription;
};

} // namespace detail
} // namespace tavrimo
