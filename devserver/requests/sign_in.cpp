#include "devserver/requests/sign_in.h"

#include "devserver/storage/secrets.h"

namespace kelvo::devserver {
namespace {

bool AcceptPassword(Call& call, const QString& password) {
  if (PasswordMatches(password, call.user.passwordHash)) return true;
  // Anybody can ask for a reset, so a mailed password replaces the old one only once it is used.
  const QByteArray mailed = call.store.CodeHash(call.user.key, CodeKind::Password, call.now.toSecsSinceEpoch());
  if (!PasswordMatches(password, mailed)) return false;
  ReplacePassword(call, mailed);
  return true;
}

}  // namespace

QString NormalEmail(const QString& email) { return email.trimmed().toLower(); }

User AddUser(Context& context, const QString& email, const QString& password, const Family& family, bool superuser) {
  User user{context.store.NewKey(), email, HashPassword(password, context.options.disposable), superuser, 0};
  context.store.SaveUser(user);
  context.store.SaveFamily(user.key, family);
  return user;
}

bool SignIn(Call& call) {
  const Reader& form = call.form;
  if (!form.Require(form.Has("username") && form.Has("password"), Status::MissingCredentials)) return false;
  // An unknown address is refused like a wrong password, which sends the app back to its sign-in screen.
  const auto user = call.store.FindUser(NormalEmail(form.Text("username")));
  if (!form.Require(user.has_value(), Status::WrongCredentials)) return false;
  call.user = *user;
  const bool known = call.store.HasToken(user->key, form.OptionalText("authtoken"));
  if (!form.Require(known || AcceptPassword(call, form.Text("password")), Status::WrongCredentials)) return false;

  call.owner = call.user;
  if (form.Has("impersonate")) {
    form.Require(user->superuser, Status::NotAllowed);
    const auto other = call.store.FindUser(NormalEmail(form.Text("impersonate")));
    if (!form.Require(other.has_value(), Status::NoSuchUser)) return false;
    call.owner = *other;
  }
  return call.Open(call.owner.key);
}

void ReplacePassword(Call& call, const QByteArray& hash) {
  call.user.passwordHash = hash;
  call.store.SaveUser(call.user);
  call.store.DropTokensExcept(call.user.key, call.form.OptionalText("authtoken"));
  call.EndOtherDevices(call.user.key);
  call.store.SetCode(call.user.key, CodeKind::Password, {}, 0);
}

}  // namespace kelvo::devserver
