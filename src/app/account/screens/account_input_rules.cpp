#include "account/screens/account_input_rules.h"

#include <QRegularExpression>

namespace tavrimo::account_rules {

namespace {

constexpr qsizetype kMinimumPasswordLength = 5;

} // namespace

bool isValidEmail(const QString &email)
{
    // Spelled out instead of \w: Qt's \w would take Cyrillic letters too.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_.-]+@([A-Za-z0-9_-]+\\.)+[A-Za-z0-9_-]{2,4}$"));
    return !email.isEmpty() && pattern.match(email).hasMatch();
}

bool isValidPassword(const QString &password)
{
    return password.size() >= kMinimumPasswordLength;
}

} // namespace tavrimo::account_rules
