#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

// The account route names and their arguments.
namespace tavrimo::account_routes {

inline const QString login = QStringLiteral("/login");
inline const QString registration = QStringLiteral("/registration");
inline const QString verifyEmail = QStringLiteral("/verifyEmail");
inline const QString restorePasswordCode = QStringLiteral("/restorePassword/confirmEmail");
inline const QString restorePasswordNewPassword = QStringLiteral("/restorePassword/updatePass");
inline const QString maximumDevicesDialog = QStringLiteral("/maximumLoggedDevicesReachedDialog");
inline const QString dropLoggedDevices = QStringLiteral("/dropLoggedDevices");
inline const QString editProfile = QStringLiteral("/editProfile");
inline const QString confirmRemovalDialog = QStringLiteral("/confirmProfileRemoving");

inline QVariantMap credentials(const QString &email, const QString &password)
{
    return {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
}

// Both texts of a map argument, or none when one is missing.
std::optional<std::pair<QString, QString>> textPair(const QVariant &argument, const QString &first,
                                                    const QString &second);

} // namespace tavrimo::account_routes
