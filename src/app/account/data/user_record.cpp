/*
 * Turns a user into a two-field map and back, with the same keys on both sides, so a renamed key
 * makes records written earlier unreadable.
 */
#include "account/data/user_record.h"

#include <stdexcept>

namespace tavrimo {

namespace {

const QString kUserId = QStringLiteral("userId");
const QString kEmail = QStringLiteral("email");

} // namespace

RecordAdapter<User> userRecordAdapter()
{
    return {9,
            [](const User &user) {
                return QVariantMap{{kUserId, user.userId}, {kEmail, user.email}};
            },
            [](const QVariantMap &fields) {
                bool validId = false;
                const qint64 userId = fields.value(kUserId).toLongLong(&validId);
                // A missing id fails the number conversion too; the e-mail need only be present,
                // so an empty one passes.
                if (!validId || !fields.contains(kEmail))
                    throw std::invalid_argument("the user's id or e-mail is missing");
                return User{userId, fields.value(kEmail).toString()};
            }};
}

} // namespace tavrimo
