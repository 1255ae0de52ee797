#include <QRegularExpression>

#include "devserver/requests/routes.h"
#include "devserver/requests/sign_in.h"
#include "devserver/rules/zones.h"
#include "devserver/storage/secrets.h"

namespace kelvo::devserver {
namespace {

constexpr int kCodeLifetime = 60 * 60;

// The test of whether the service can be reached mails nothing.
QString NewPassword(const Fields& fields) { return fields.contains("code") ? QString() : RandomName().left(12); }
QString NewDeleteCode(const Fields&) { return RandomDigits(6); }

// Stores the hash of a new code, and returns the code for the mail.
QString KeepCode(Call& call, int user, CodeKind kind, QString (*make)(const Fields&)) {
  const auto [code, hash] = call.NewCode(make);
  call.store.SetCode(user, kind, hash, call.now.toSecsSinceEpoch() + kCodeLifetime);
  return code;
}

// Staff may look after a family's data, but not take over its sign-in.
bool RequireOwnFamily(Call& call) { return call.form.Require(call.user.key == call.owner.key, Status::NotAllowed); }

QJsonValue Login(Call& call) {
  call.token = call.form.OptionalText("authtoken");
  if (!call.store.HasToken(call.user.key, call.token)) {
    call.token = RandomName();
    call.store.AddToken(call.user.key, call.token);
  }
  if (call.form.Has("trigby")) call.store.AddDevice(call.owner.key, call.form.Text("trigby"), false);
  call.user.lastLogin = call.now.toSecsSinceEpoch();
  call.store.SaveUser(call.user);
  if (call.owner.key == call.user.key) call.owner = call.user;
  return call.Profile();
}

QJsonValue SignUp(Call& call) {
  static const QRegularExpression address(R"(\A[^@\s]+@[^@\s]+\.[^@\s]+\z)");
  const Reader& form = call.form;
  form.Require(form.Has("username") && form.Has("password"), Status::MissingCredentials);
  const QString email = NormalEmail(form.Text("username"));
  const QString password = form.Text("password");
  form.Require(address.match(email).hasMatch() && password.size() >= kLeastPasswordLength, Status::BadEmailOrPassword);
  form.Require(!call.store.FindUser(email), Status::EmailInUse);
  // Hours, with the decimal separator of the device.
  const auto offset = form.Has("timezoneoffset") ? ParseAmount(form.Text("timezoneoffset").replace(',', '.')) : 0;
  if (!form.Require(offset && std::abs(*offset) <= 24'00)) return {};

  Family family;
  family.joined = call.now.toSecsSinceEpoch();
  family.settings.zone = GuessZone(form.OptionalText("timezone"), static_cast<int>(*offset * 36), call.now);
  family.settings.locale = form.OptionalText("locale");
  family.settings.currency = form.OptionalText("currency");
  family.day = call.now.toTimeZone(ZoneNamed(family.settings.zone)).date();
  call.user = call.owner = AddUser(call.context, email, call.NewHash(password), family, false);
  return call.Open(call.user.key) ? Login(call) : QJsonValue();
}

QJsonValue ResetPassword(Call& call) {
  // The app's test of whether the service can be reached.
  if (call.form.Has("code")) return QJsonObject{{"code", call.form.Text("code")}};
  call.form.Require(call.form.Has("username"), Status::MissingUsername);
  const auto user = call.store.FindUser(NormalEmail(call.form.Text("username")));
  if (!call.form.Require(user.has_value(), Status::NoSuchEmailToReset)) return {};
  const QString password = KeepCode(call, user->key, CodeKind::Password, NewPassword);
  call.Mail(user->email, "Your new Kelvo password",
            "Sign in with this password within an hour, then choose your own in the settings. "
            "Until then your old one keeps working.\n\nPassword: " +
                password);
  return {};
}

QJsonValue ChangePassword(Call& call) {
  const QString password = call.form.Text("newpassword");
  call.form.Require(password.size() >= kLeastPasswordLength, Status::BadPassword);
  if (RequireOwnFamily(call)) ReplacePassword(call, call.NewHash(password));
  return {};
}

QJsonValue SendDeleteCode(Call& call) {
  if (!RequireOwnFamily(call)) return {};
  const QString code = KeepCode(call, call.owner.key, CodeKind::Deletion, NewDeleteCode);
  call.Mail(call.owner.email, "Deleting your Kelvo account",
            "Enter this code within an hour to delete your account and everything in it.\n\nCode: " + code);
  return call.Profile();
}

QJsonValue DeleteAccount(Call& call) {
  const QString code = call.form.Text("deletecode").trimmed();
  RequireOwnFamily(call);
  const QByteArray hash = call.store.CodeHash(call.owner.key, CodeKind::Deletion, call.now.toSecsSinceEpoch());
  if (!call.form.Require(PasswordMatches(code, hash), Status::WrongDeleteCode)) return {};
  QJsonObject profile = call.Profile();
  call.DeleteFamily();
  return profile;
}

// Only the parents' passcode: with it a parent can give a child a new one, and a child's passcode stays out of mail.
QJsonValue SendPasscodes(Call& call) {
  call.Mail(call.owner.email, "Your Kelvo parental passcode",
            "Your parental passcode is " + call.Data().settings.passcode + ".");
  return call.Profile();
}

}  // namespace

std::vector<Route> AccountRoutes() {
  return {{"/login", Login},
          {"/signup", SignUp, false, "password"},
          {"/resetpassword", ResetPassword, false, nullptr, NewPassword},
          {"/changepassword", ChangePassword, true, "newpassword"},
          {"/getdeletecode", SendDeleteCode, true, nullptr, NewDeleteCode},
          {"/deleteaccountwithcode", DeleteAccount},
          {"/sendpasscodeemail", SendPasscodes},
          // A report that two stored names differ on a device; there is nothing to do about it here.
          {"/sendforgottenusername", [](Call&) { return QJsonValue(); }, false}};
}

}  // namespace kelvo::devserver
