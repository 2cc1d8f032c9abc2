/*
 * Holds the account's route table, where each name is paired with a page or dialog kind and a rule
 * for its argument. The map rules are built on textPair, which page builders can also use to read
 * the two texts.
 */
#include "account/assembly/account_routes.h"

#include <array>

namespace tavrimo::account_routes {

// The type must be exactly QString, with no conversion: {email: "a", token: 5} gives nullopt for
// email and token. A missing key or an argument that is not a map also gives nullopt, but empty
// texts pass.
std::optional<std::pair<QString, QString>> textPair(const QVariant &argument, const QString &first,
                                                    const QString &second)
{
    const QVariantMap map = argument.toMap();
    const QVariant a = map.value(first);
    const QVariant b = map.value(second);
    if (a.metaType() != QMetaType::fromType<QString>() || b.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return std::pair{a.toString(), b.toString()};
}

namespace {

using Kind = Route::Kind;
namespace argument = route_arguments;

bool isCredentials(const QVariant &argument)
{
    return textPair(argument, QStringLiteral("email"), QStringLiteral("password")).has_value();
}

bool isPasswordReset(const QVariant &argument)
{
    return textPair(argument, QStringLiteral("email"), QStringLiteral("token")).has_value();
}

// The rows marked readByPage leave the argument to the page builder, which has to cope with a
// missing one.
const std::array rows{
    // No argument, or the e-mail of an account just created.
    RouteRow{login, Kind::Push, argument::readByPage},
    RouteRow{registration, Kind::Push, argument::ignored},
    RouteRow{verifyEmail, Kind::Push, argument::checkedBy(isCredentials)},
    RouteRow{restorePasswordCode, Kind::Push, argument::text},
    RouteRow{restorePasswordNewPassword, Kind::Push, argument::checkedBy(isPasswordReset)},
    // The most devices the account may have.
    RouteRow{maximumDevicesDialog, Kind::Dialog, argument::readByPage},
    RouteRow{dropLoggedDevices, Kind::Push, argument::checkedBy(isCredentials)},
    RouteRow{editProfile, Kind::Push, argument::ignored},
    RouteRow{confirmRemovalDialog, Kind::Dialog, argument::ignored},
};

} // namespace

RouteTable table()
{
    return rows;
}

} // namespace tavrimo::account_routes
