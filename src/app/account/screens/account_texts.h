#pragma once

#include "account/data/auth_repository.h"

#include <QString>

// The messages the account screens show under their fields.
namespace tavrimo::account_texts {

QString invalidEmail();
QString shortPassword();
QString codeLength();
QString tryLater();
QString connectionFailed();
// The account was verified, but the login that follows did not work.
QString createdButNotLoggedIn();
// Why a mailed code was not taken.
QString codeCheckError(CodeCheckError error);
// Why no code was mailed.
QString codeRequestError(CodeRequestResult result);
// Why the account is still there.
QString accountRemovalError(AccountRemovalResult result);

} // namespace tavrimo::account_texts
