#pragma once

#include "devserver/requests/call.h"

namespace kelvo::devserver {

inline constexpr int kLeastPasswordLength = 6;

// The form in which addresses are stored and compared.
QString NormalEmail(const QString& email);
// Stores a new user with an empty family.
User AddUser(Context& context, const QString& email, const QByteArray& hash, const Family& family, bool superuser);
// The password checks that signing in with these fields makes, so that they can be made ahead of the request. None
// where a token stands in for the password.
std::vector<PasswordWork> SignInChecks(Context& context, const Fields& fields);
// Checks the request's credentials and opens the family that it acts for.
bool SignIn(Call& call);
// Makes a hash the user's password. Every token but the request's own stops working, and so does a mailed password;
// every device but the request's own has to sign in again before its socket is told anything.
void ReplacePassword(Call& call, const QByteArray& hash);

}  // namespace kelvo::devserver
