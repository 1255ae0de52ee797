#include "devserver/requests/sign_in.h"

namespace kelvo::devserver {
namespace {

// What signing in compares the request with.
struct Stored {
  std::optional<User> user;
  bool tokenGood = false;
  QByteArray mailed;
};

Stored LookUp(Context& context, const QString& email, const QString& token, const QDateTime& now) {
  Stored stored{context.store.FindUser(NormalEmail(email))};
  if (!stored.user) return stored;
  stored.tokenGood = context.store.HasToken(stored.user->key, token);
  stored.mailed = context.store.CodeHash(stored.user->key, CodeKind::Password, now.toSecsSinceEpoch());
  return stored;
}

// The password is checked against the user's hash and a mailed one, and a stand-in takes the place of each that is
// missing, so that an unknown address or no reset takes the same work as a wrong password.
std::vector<PasswordWork> Checks(const Context& context, const Stored& stored, const QString& password) {
  if (stored.tokenGood) return {};
  const QByteArray& standIn = context.passwords.StandIn();
  return {{password, stored.user ? stored.user->passwordHash : standIn},
          {password, stored.mailed.isEmpty() ? standIn : stored.mailed}};
}

}  // namespace

QString NormalEmail(const QString& email) { return email.trimmed().toLower(); }

User AddUser(Context& context, const QString& email, const QByteArray& hash, const Family& family, bool superuser) {
  User user{context.store.NewKey(), email, hash, superuser, 0};
  context.store.SaveUser(user);
  context.store.SaveFamily(user.key, family);
  return user;
}

std::vector<PasswordWork> SignInChecks(Context& context, const Fields& fields) {
  const auto username = fields.find("username");
  const auto password = fields.find("password");
  if (username == fields.end() || password == fields.end()) return {};
  const auto token = fields.find("authtoken");
  context.store.Begin();
  const Stored stored =
      LookUp(context, username->second, token == fields.end() ? QString() : token->second, context.options.now());
  context.store.Rollback();
  return Checks(context, stored, password->second);
}

bool SignIn(Call& call) {
  const Reader& form = call.form;
  if (!form.Require(form.Has("username") && form.Has("password"), Status::MissingCredentials)) return false;
  const Stored stored = LookUp(call.context, form.Text("username"), form.OptionalText("authtoken"), call.now);
  std::vector<bool> matches;
  for (const PasswordWork& check : Checks(call.context, stored, form.Text("password")))
    matches.push_back(call.Matches(check.password, check.hash));
  const bool byPassword = !matches.empty() && matches[0];
  // Anybody can ask for a reset, so a mailed password replaces the old one only once it is used.
  const bool byMail = !matches.empty() && !byPassword && matches[1] && !stored.mailed.isEmpty();
  // An unknown address is refused like a wrong password, which sends the app back to its sign-in screen.
  if (!form.Require(stored.user && (stored.tokenGood || byPassword || byMail), Status::WrongCredentials)) return false;
  call.user = *stored.user;
  if (byMail) ReplacePassword(call, stored.mailed);

  call.owner = call.user;
  if (form.Has("impersonate")) {
    form.Require(call.user.superuser, Status::NotAllowed);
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
