#pragma once

#include <QString>

using GDBusConnection = struct _GDBusConnection;

// The session bus connection that the keychain library shares with the rest of the process (GLib keeps one).
// GLib ends the whole process once that connection closes; here a bus that goes only leaves the store
// unreachable until the next start. Used on the keychain's thread only.
class SessionBus {
public:
    SessionBus() = default;
    ~SessionBus();
    SessionBus(const SessionBus &) = delete;
    SessionBus &operator=(const SessionBus &) = delete;

    // Connects on first use, before the keychain library does, so the connection's close cannot end the
    // process. False without a bus, or once the bus has gone: nothing on it can be reached any more.
    bool open();
    // Whether the secret store holds the entry under these attributes only in a locked collection, as after
    // an unlock prompt that was dismissed.
    bool holdsOnlyLocked(const QString &service, const QString &key) const;

private:
    GDBusConnection *m_connection = nullptr;
};
