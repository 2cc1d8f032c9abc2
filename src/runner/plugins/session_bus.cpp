#include "session_bus.h"

#include <QFileInfo>

// GLib names a structure member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace {

// Whether the session bus can be found where GLib looks for it. Without one GLib would start a bus helper, a
// fork of the whole process that stalls every thread of it, only to fail.
bool sessionBusReachable()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

constexpr gint kSearchTimeoutMs = 10'000;

} // namespace

SessionBus::~SessionBus()
{
    if (m_connection)
        g_object_unref(m_connection);
}

bool SessionBus::open()
{
    if (!m_connection) {
        if (!sessionBusReachable())
            return false;
        GError *error = nullptr;
        m_connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (!m_connection) {
            g_error_free(error);
            return false;
        }
        g_dbus_connection_set_exit_on_close(m_connection, FALSE);
    }
    return !g_dbus_connection_is_closed(m_connection);
}

bool SessionBus::holdsOnlyLocked(const QString &service, const QString &key) const
{
    if (!m_connection || g_dbus_connection_is_closed(m_connection))
        return false;
    // The attributes the keychain library files its entries under.
    GVariantBuilder attributes;
    g_variant_builder_init(&attributes, G_VARIANT_TYPE("a{ss}"));
    g_variant_builder_add(&attributes, "{ss}", "server", service.toUtf8().constData());
    g_variant_builder_add(&attributes, "{ss}", "user", key.toUtf8().constData());
    GVariant *found = g_dbus_connection_call_sync(m_connection, "org.freedesktop.secrets", "/org/freedesktop/secrets",
                                                  "org.freedesktop.Secret.Service", "SearchItems",
                                                  g_variant_new("(a{ss})", &attributes), G_VARIANT_TYPE("(aoao)"),
                                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, kSearchTimeoutMs, nullptr, nullptr);
    if (!found)
        return false;
    GVariant *unlocked = nullptr;
    GVariant *locked = nullptr;
    g_variant_get(found, "(@ao@ao)", &unlocked, &locked);
    const bool onlyLocked = g_variant_n_children(unlocked) == 0 && g_variant_n_children(locked) > 0;
    g_variant_unref(unlocked);
    g_variant_unref(locked);
    g_variant_unref(found);
    return onlyLocked;
}
