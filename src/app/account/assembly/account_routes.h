#pragma once

#include "app/routing/route_table.h"

#include <QString>
#include <QVariantMap>
#include <optional>

// The account route names, their arguments and the account's route table.
namespace tavrimo::account_routes {

using namespace Qt::Literals::StringLiterals;

inline constexpr QLatin1StringView login = "/login"_L1;
inline constexpr QLatin1StringView registration = "/registration"_L1;
inline constexpr QLatin1StringView verifyEmail = "/verifyEmail"_L1;
inline constexpr QLatin1StringView restorePasswordCode = "/restorePassword/confirmEmail"_L1;
inline constexpr QLatin1StringView restorePasswordNewPassword = "/restorePassword/updatePass"_L1;
inline constexpr QLatin1StringView maximumDevicesDialog = "/maximumLoggedDevicesReachedDialog"_L1;
inline constexpr QLatin1StringView dropLoggedDevices = "/dropLoggedDevices"_L1;
inline constexpr QLatin1StringView editProfile = "/editProfile"_L1;
inline constexpr QLatin1StringView confirmRemovalDialog = "/confirmProfileRemoving"_L1;

inline QVariantMap credentials(const QString &email, const QString &password)
{
    return {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
}

// Both texts of a map argument, or none when one is missing.
std::optional<std::pair<QString, QString>> textPair(const QVariant &argument, const QString &first,
                                                    const QString &second);

// Seven pages and two dialogs; a map argument without both of its texts is refused.
RouteTable table();

} // namespace tavrimo::account_routes
