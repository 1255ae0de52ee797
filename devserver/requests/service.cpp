/*
 * Finds the route for a posted path, runs its handler inside one transaction and wraps the result
 * in the envelope the app expects. Both forms of Post end in Run, which commits if the call is
 * still good and rolls back otherwise; they differ in whether password work is done beforehand on
 * a worker. Get serves built-in pages and pictures first and then turns to the store. CatchUp and
 * StoredNotices serve a family without a posted form.
 */
#include "devserver/requests/service.h"

#include "devserver/content/pictures.h"
#include "devserver/content/web_pages.h"
#include "devserver/requests/routes.h"
#include "devserver/requests/sign_in.h"

namespace kelvo::devserver {
namespace {

Reply JsonReply(const QJsonObject& object) { return {"application/json", JsonText(object)}; }

// Refusals carry an empty token and an update count of 0. On success Run adds `data`.
QJsonObject Envelope(Status status, const QString& token, qint64 updateCount) {
  return {
      {"status", static_cast<int>(status)}, {"messagetext", ""}, {"authtoken", token}, {"updatecount", updateCount}};
}

Reply Failure(const QString& reason) {
  qWarning().noquote() << reason;
  return {"text/plain", reason.toUtf8(), 500};
}

Reply PictureReply(const QByteArray& bytes) {
  // No bytes means that there is no such picture. Below, whatever isn't recognized as PNG is sent
  // as JPEG.
  if (bytes.isEmpty()) return NotFound();
  return {PictureFormat(bytes) == "png" ? "image/png" : "image/jpeg", bytes};
}

}  // namespace

Service::Service(Context& context) : m_context(context) {
  for (const auto& routes :
       {AccountRoutes(), SettingsRoutes(), ChildRoutes(), LedgerRoutes(), ChoreRoutes(), OtherRoutes()}) {
    // The first route for a path wins, as emplace leaves an existing one in place.
    for (const Route& route : routes) m_routes.emplace(route.path, route);
  }
}

Reply Service::Refusal(Status status) { return JsonReply(Envelope(status, {}, 0)); }

Service::Outcome Service::Post(const QString& path, const Form& form) {
  const auto found = m_routes.find(path);
  return found == m_routes.end() ? Outcome{NotFound(), {}} : Run(found->second, form, {});
}

// `done` may run before this returns, when the path is unknown or there is no password work, or
// later, once the work is back. Callers have to cope with both.
void Service::Post(const QString& path, const Form& form, std::function<void(Outcome)> done) {
  const auto found = m_routes.find(path);
  if (found == m_routes.end()) return done({NotFound(), {}});
  const Route& route = found->second;
  std::vector<PasswordWork> work =
      route.needsSignIn ? SignInChecks(m_context, form.fields) : std::vector<PasswordWork>();
  // A route can name the form field that holds a new password; without such a name, or without the
  // field, nothing is added. The work is listed as sign-in checks, then the new password, then the
  // new code.
  const auto newPassword = route.newPassword ? form.fields.find(route.newPassword) : form.fields.end();
  if (newPassword != form.fields.end()) work.push_back({newPassword->second, {}, true});
  if (const QString code = route.newCode ? route.newCode(form.fields) : QString(); !code.isEmpty())
    work.push_back({code, {}, true});
  if (work.empty()) return done(Run(route, form, {}));
  // The request runs in a transaction of its own once the work is back, and sees what is stored then.
  m_context.passwords.Later(std::move(work), [this, &route, form, done](std::vector<PasswordWork> ahead) {
    // The callback has its own copy of the form but just a reference to the route. That holds
    // because a map doesn't move its elements and routes are added in the constructor alone. The
    // service itself must still exist when the work comes back.
    done(Run(route, form, std::move(ahead)));
  });
}

Service::Outcome Service::Run(const Route& route, const Form& form, std::vector<PasswordWork> ahead) {
  Store& store = m_context.store;
  store.Begin();
  Call call(m_context, form, std::move(ahead));
  // The handler runs after a successful sign-in or where none is needed. A failed sign-in leaves
  // the data null, and the check below turns it into a refusal.
  const QJsonValue data = !route.needsSignIn || SignIn(call) ? route.handler(call) : QJsonValue();
  if (!call.Ok()) {
    store.Rollback();
    // An error of the store goes before the call's status: the app then gets a 500 in place of an
    // envelope.
    return {store.Error().isEmpty() ? Refusal(call.Outcome()) : Failure(store.Error()), {}};
  }
  // Closed before the commit, so that what it stores is part of the same transaction. The news is
  // handed out only if the commit succeeds.
  const News news = call.Close();
  if (!store.Commit()) return {Failure(store.Error()), {}};

  QJsonObject answer = Envelope(Status::Ok, call.token, call.UpdateCount());
  // A handler that returns null leaves the field out.
  if (!data.isNull()) answer["data"] = data;
  // A handler can set a reply of its own, which replaces the envelope entirely.
  return {call.reply ? *call.reply : JsonReply(answer), news};
}

Reply Service::Get(const QString& path) {
  if (const QByteArray page = WebPage(path); !page.isEmpty()) return {"text/html; charset=utf-8", page};
  if (const QByteArray picture = LibraryPicture(path); !picture.isEmpty()) return PictureReply(picture);
  Store& store = m_context.store;
  store.Begin();
  const Reply reply = GetStored(path);
  return store.Commit() ? reply : Failure(store.Error());
}

// The app fetches these without credentials; their random names are what protects them.
Reply Service::GetStored(const QString& path) {
  Store& store = m_context.store;
  // The text before the leading slash counts as part 0, so "/pictures/abc" gives "abc".
  const QString name = path.section('/', 2);
  if (path.startsWith(kPicturesPath)) return PictureReply(store.LoadPicture(name));
  const auto page = path.startsWith(kArchivePath) ? store.LoadPage(name) : std::nullopt;
  // The stored page brings the key of its family, which is loaded as well because a presenter
  // needs its zone and settings.
  const auto family = page ? store.LoadFamily(page->first) : std::nullopt;
  if (!family) return NotFound();
  return JsonReply(Presenter(*family, m_context.options.now(), m_context.origin).Page(page->second));
}

News Service::CatchUp(int family) {
  const Form nothing;
  m_context.store.Begin();
  Call call(m_context, nothing);
  call.Open(family);
  const News news = call.Close();
  // After a failed commit there is no news, so nothing is announced that wasn't stored.
  return m_context.store.Commit() ? news : News();
}

std::optional<QString> Service::StoredNotices(int family, const QString& device) {
  Store& store = m_context.store;
  store.Begin();
  const auto stored = store.HasDevice(family, device) ? store.LoadFamily(family) : std::nullopt;
  // Nothing was written, so there is nothing to commit. The family was loaded as a value and can
  // still be used below.
  store.Rollback();
  if (!stored) return std::nullopt;
  QJsonArray notices;
  for (const Notice& notice : stored->notices) notices.push_back(NoticeRecord(notice));
  // The message is a name, a comma and then the JSON, as in
  // notifications,{"notifications":[],"updatecount":5}.
  return "notifications," +
         QString::fromUtf8(JsonText({{"notifications", notices}, {"updatecount", stored->updateCount}}));
}

}  // namespace kelvo::devserver
