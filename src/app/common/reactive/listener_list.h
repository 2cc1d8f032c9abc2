#pragma once

#include "common/reactive/subscription.h"

#include <QCoreApplication>
#include <QThread>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace tavrimo::detail {

// Runs the function on the UI thread: at once when already there, else on its next turn.
inline void runOnUiThread(std::function<void()> function)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        function();
    else
        QMetaObject::invokeMethod(app, std::move(function), Qt::QueuedConnection);
}

// The listeners of one source. Values are delivered in the order they were added, also when a
// listener adds a value while a delivery runs; a listener removed during a delivery gets nothing more.
template <typename T>
class ListenerList : public std::enable_shared_from_this<ListenerList<T>> {
public:
    using Listener = std::function<void(const T &)>;

    Subscription add(Listener listener)
    {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        m_entries.push_back(entry);
        std::weak_ptr<ListenerList> weakList = this->shared_from_this();
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakList, weakEntry] {
            const auto entry = weakEntry.lock();
            if (!entry)
                return;
            entry->active = false;
            if (const auto list = weakList.lock())
                std::erase(list->m_entries, entry);
        });
    }

    void deliver(T value)
    {
        m_pending.push_back(std::move(value));
        if (m_delivering)
            return;
        const auto keepAlive = this->shared_from_this();
        m_delivering = true;
        struct Reset {
            bool &flag;
            ~Reset() { flag = false; }
        } reset{m_delivering};
        while (!m_pending.empty()) {
            const T next = std::move(m_pending.front());
            m_pending.pop_front();
            const auto entries = m_entries;
            for (const auto &entry : entries) {
                if (entry->active)
                    entry->listener(next);
            }
        }
    }

    // Delivers on a later turn of the event loop to the listeners present now.
    void deliverLater(T value)
    {
        std::vector<std::weak_ptr<Entry>> targets(m_entries.begin(), m_entries.end());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [targets = std::move(targets), value = std::move(value)] {
                for (const auto &weakEntry : targets) {
                    const auto entry = weakEntry.lock();
                    if (entry && entry->active)
                        entry->listener(value);
                }
            },
            Qt::QueuedConnection);
    }

private:
    struct Entry {
        Listener listener;
        bool active;
    };

    std::vector<std::shared_ptr<Entry>> m_entries;
    std::deque<T> m_pending;
    bool m_delivering = false;
};

} // namespace tavrimo::detail
