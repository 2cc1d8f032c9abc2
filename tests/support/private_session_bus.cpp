/*
 * Runs a dbus-daemon and, on request, a gnome-keyring-daemon as child processes in a temporary
 * home, then speaks the Secret Service protocol to them through GIO. start() must come first: it
 * reads the bus address that the keyring methods later connect to. Those methods open a
 * short-lived connection, ask for the default collection or a session where they need one, and
 * make their call on that same connection. Failures travel up as null replies, which become empty
 * paths, false or -1.
 */
#include "support/private_session_bus.h"

#include <QStandardPaths>
#include <QTest>
#include <optional>

#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace testing_support {

namespace {

const char kKeyringPassword[] = "keyring-password";
const char kSecretsName[] = "org.freedesktop.secrets";
const char kSecretsPath[] = "/org/freedesktop/secrets";
const char kSecretServiceInterface[] = "org.freedesktop.Secret.Service";

// A connection of its own to the bus at `address`, apart from the one the process shares.
class BusConnection {
public:
    explicit BusConnection(const QByteArray &address)
    {
        // The message-bus flag makes GIO register with the bus on connecting, which a bus requires
        // before it routes calls. A failed connection leaves null here, and call() then answers
        // null.
        m_connection = g_dbus_connection_new_for_address_sync(
            address.constData(),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
                                 | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
    }
    ~BusConnection()
    {
        if (m_connection) {
            g_dbus_connection_close_sync(m_connection, nullptr, nullptr);
            g_object_unref(m_connection);
        }
    }

    // The reply, or null on an error. Takes `arguments` when floating.
    GVariant *call(const char *destination, const char *path, const char *interface, const char *method,
                   GVariant *arguments)
    {
        if (!m_connection)
            return nullptr;
        // Without auto-start, a call made before the keyring daemon owns its name fails instead of
        // having the bus launch a service. No reply type is given, so the format a caller unpacks
        // with must match the method's signature.
        return g_dbus_connection_call_sync(m_connection, destination, path, interface, method, arguments, nullptr,
                                           G_DBUS_CALL_FLAGS_NO_AUTO_START, 10'000, nullptr, nullptr);
    }

    bool succeeds(const char *destination, const char *path, const char *interface, const char *method,
                  GVariant *arguments)
    {
        GVariant *reply = call(destination, path, interface, method, arguments);
        if (reply)
            g_variant_unref(reply);
        return reply != nullptr;
    }

private:
    GDBusConnection *m_connection = nullptr;
};

// The object path of the keyring's default collection.
QByteArray defaultCollection(BusConnection &bus)
{
    GVariant *reply =
        bus.call(kSecretsName, kSecretsPath, kSecretServiceInterface, "ReadAlias", g_variant_new("(s)", "default"));
    if (!reply)
        return {};
    const gchar *path = nullptr;
    g_variant_get(reply, "(&o)", &path);
    // `&o` lends a pointer into the reply, so the path is copied before the reply is released.
    const QByteArray collection(path);
    g_variant_unref(reply);
    return collection;
}

// A session that passes secrets in clear over this connection (it is the test's own bus).
std::optional<QByteArray> openPlainSession(BusConnection &bus)
{
    // The "plain" algorithm needs no key exchange, so its input is an empty string and the variant
    // in the reply is skipped.
    GVariant *reply = bus.call(kSecretsName, kSecretsPath, kSecretServiceInterface, "OpenSession",
                               g_variant_new("(sv)", "plain", g_variant_new_string("")));
    if (!reply)
        return std::nullopt;
    const gchar *path = nullptr;
    g_variant_get(reply, "(v&o)", nullptr, &path);
    const QByteArray session(path);
    g_variant_unref(reply);
    return session;
}

// A secret as the store takes it: its session, no parameters, the bytes and their type.
GVariant *secretIn(const QByteArray &session, const QByteArray &value)
{
    // The size is passed explicitly, so zero bytes inside a secret survive, and a size of 0 gives
    // the empty parameters array.
    const auto bytes = [](const char *data, gsize size) {
        return g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, data, size, 1);
    };
    return g_variant_new("(o@ay@ays)", session.constData(), bytes("", 0), bytes(value.constData(), value.size()),
                         "text/plain");
}

// A floating a{ss} of the attributes.
GVariant *attributesOf(const QMap<QString, QString> &attributes)
{
    GVariantBuilder filed;
    g_variant_builder_init(&filed, G_VARIANT_TYPE("a{ss}"));
    for (auto attribute = attributes.cbegin(); attribute != attributes.cend(); ++attribute)
        g_variant_builder_add(&filed, "{ss}", attribute.key().toUtf8().constData(),
                              attribute.value().toUtf8().constData());
    return g_variant_builder_end(&filed);
}

} // namespace

PrivateSessionBus &PrivateSessionBus::forProcess()
{
    // Built on first use and destroyed at process exit, when the destructor stops the daemons.
    static PrivateSessionBus bus;
    return bus;
}

bool PrivateSessionBus::start(bool withKeyring)
{
    const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    // These checks come before m_used is set, so a missing program does not use the object up; a
    // failure further down does.
    if (m_used || !home.isValid() || dbus.isEmpty() || (withKeyring && keyring.isEmpty()))
        return false;
    m_used = true;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    // No prompt can show: an unlock is dismissed.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_bus.setProcessEnvironment(env);
    // With --nofork the daemon stays this QProcess's child, so end() and the destructor can stop
    // it. --print-address writes the address to the standard output read below.
    m_bus.start(dbus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_bus.waitForReadyRead(10'000))
        return false;
    m_address = m_bus.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address);
    if (!withKeyring)
        return true;
    // `env` was copied before qputenv changed this process, so the keyring daemon needs the
    // address added separately.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(m_address));
    m_keyring.setProcessEnvironment(env);
    m_keyring.start(
        keyring, {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    m_keyring.write(kKeyringPassword);
    // With --unlock the daemon reads the password from standard input up to its end, so the
    // channel has to be closed. No newline is sent: it would count as part of the password, and
    // unlockKeyring() passes the same bytes without one.
    m_keyring.closeWriteChannel();
    if (!m_keyring.waitForStarted(10'000))
        return false;
    // The daemon takes a moment to own its name and make its keyring (long on a busy machine).
    BusConnection bus(m_address);
    // Polls over one connection while handling events; an empty path means that the call failed,
    // and it is tried again for up to 60 seconds.
    return QTest::qWaitFor([&] { return !defaultCollection(bus).isEmpty(); }, 60'000);
}

void PrivateSessionBus::end()
{
    // The keyring process is left to the destructor. m_address keeps its value, so later keyring
    // calls fail to connect and return false or -1.
    m_bus.kill();
    m_bus.waitForFinished(5'000);
}

bool PrivateSessionBus::lockKeyring()
{
    BusConnection bus(m_address);
    const QByteArray collection = defaultCollection(bus);
    // `^ao` reads a null-terminated array of strings, hence the closing nullptr.
    const char *collections[] = {collection.constData(), nullptr};
    return !collection.isEmpty()
        && bus.succeeds(kSecretsName, kSecretsPath, kSecretServiceInterface, "Lock",
                        g_variant_new("(^ao)", collections));
}

bool PrivateSessionBus::unlockKeyring()
{
    // The daemon's own way to unlock with the password, without a prompt.
    BusConnection bus(m_address);
    const QByteArray collection = defaultCollection(bus);
    // A session belongs to the connection that opened it, so the secret must go over this same
    // `bus`.
    const std::optional<QByteArray> session = openPlainSession(bus);
    return !collection.isEmpty() && session
        && bus.succeeds(kSecretsName, kSecretsPath, "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface",
                        "UnlockWithMasterPassword",
                        g_variant_new("(o@(oayays))", collection.constData(), secretIn(*session, kKeyringPassword)));
}

bool PrivateSessionBus::storeSecret(const QMap<QString, QString> &attributes, const QByteArray &secret)
{
    BusConnection bus(m_address);
    const QByteArray collection = defaultCollection(bus);
    const std::optional<QByteArray> session = openPlainSession(bus);
    // Returning before the builder is set up leaves nothing to clear; further down, g_variant_new
    // consumes it.
    if (collection.isEmpty() || !session)
        return false;
    GVariantBuilder properties;
    g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&properties, "{sv}", "org.freedesktop.Secret.Item.Label", g_variant_new_string("test"));
    g_variant_builder_add(&properties, "{sv}", "org.freedesktop.Secret.Item.Attributes", attributesOf(attributes));
    // The final TRUE asks to replace an item with the same attributes, so storing twice under them
    // leaves one item, not two.
    return bus.succeeds(kSecretsName, collection.constData(), "org.freedesktop.Secret.Collection", "CreateItem",
                        g_variant_new("(a{sv}@(oayays)b)", &properties, secretIn(*session, secret), TRUE));
}

int PrivateSessionBus::countSecrets(const QMap<QString, QString> &attributes)
{
    BusConnection bus(m_address);
    GVariant *found = bus.call(kSecretsName, kSecretsPath, kSecretServiceInterface, "SearchItems",
                               g_variant_new("(@a{ss})", attributesOf(attributes)));
    if (!found)
        return -1;
    GVariant *unlocked = nullptr;
    GVariant *locked = nullptr;
    // `@ao` hands out new references to both arrays, so they are released as well as the reply.
    // Two unlocked items and one locked give 3.
    g_variant_get(found, "(@ao@ao)", &unlocked, &locked);
    const int count = int(g_variant_n_children(unlocked) + g_variant_n_children(locked));
    g_variant_unref(unlocked);
    g_variant_unref(locked);
    g_variant_unref(found);
    return count;
}

PrivateSessionBus::~PrivateSessionBus()
{
    // The keyring stops first, while its bus is still up. `home` is declared before the processes,
    // so its folder is removed after they are destroyed.
    for (QProcess *process : {&m_keyring, &m_bus}) {
        process->terminate();
        process->waitForFinished(5'000);
    }
}

} // namespace testing_support
