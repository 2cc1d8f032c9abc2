#pragma once

#include <QString>

namespace tavrimo::account_rules {

// Not empty, ASCII word characters, dots and dashes, and a last label of two to four characters.
bool isValidEmail(const QString &email);
// At least five characters.
bool isValidPassword(const QString &password);

} // namespace tavrimo::account_rules
