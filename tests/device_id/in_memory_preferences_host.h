/*
 * Plays the host side of the preferences channel for tests: calls arrive at one handler that reads
 * or changes a map and answers at once. Tests fill and inspect the map directly and use the
 * switches to force failures.
 */
#pragma once

#include "channels/channel_names.h"
#include "engine/method_channel.h"
#include "infrastructure/shared_preferences.h"

#include <QVariantMap>

namespace tavrimo::testing {

// Answers the preferences channel from a map, the way the host's plugin does.
class InMemoryPreferencesHost {
public:
    explicit InMemoryPreferencesHost(engine::BinaryMessenger &messenger)
        : m_channel(QString(channels::kSharedPreferences), messenger)
    {
        // The handler captures this, so the object must stay at its address while calls can
        // arrive.
        m_channel.setMethodCallHandler([this](const engine::MethodCall &call, const engine::MethodResult &result) {
            const QVariantMap arguments = call.arguments.toMap();
            const QString key = arguments.value("key").toString();
            // Counted before any branch, so failed and unknown calls count too.
            ++calls;
            // Tested first, so it overrides every method, including unknown ones.
            if (failing) {
                result.error("io", "preferences unavailable");
            } else if (call.method == "getString") {
                result.success(values.value(key));
            } else if (call.method == "setString") {
                if (!refuseWrites)
                    values.insert(key, arguments.value("value"));
                // A refused write is a successful call that answers false, with the map unchanged.
                result.success(!refuseWrites);
            } else if (call.method == "remove") {
                values.remove(key);
                result.success(true);
            } else {
                result.notImplemented();
            }
        });
    }

    QVariantMap values;
    bool failing = false;
    bool refuseWrites = false;
    int calls = 0;

private:
    engine::MethodChannel m_channel;
};

} // namespace tavrimo::testing
