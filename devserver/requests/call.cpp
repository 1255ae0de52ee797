/*
 * Carries one request from its posted fields to the news for the family's devices. Open loads a
 * family and keeps a second copy as it was; the handlers then work on the first, and Close
 * compares the two, saves the result and builds the messages. Present and Close share the
 * concluding step, which runs once. Family data waits for Close, whereas pictures, mails and
 * dropped devices go out as soon as they are asked for. Password work done ahead of the call is
 * used where it fits and done on the spot where it doesn't.
 */
#include "devserver/requests/call.h"

#include <QDir>

#include "devserver/content/pictures.h"
#include "devserver/rules/children.h"
#include "devserver/rules/days.h"
#include "devserver/storage/secrets.h"

namespace kelvo::devserver {
namespace {

QJsonObject AsObject(const Fields& fields) {
  QJsonObject object;
  for (const auto& [key, value] : fields) object[key] = value;
  return object;
}

// Whether a notice would only tell a device what it has just done itself.
bool IsEcho(NoticeKind kind) {
  return kind != NoticeKind::GoalReached && kind != NoticeKind::PaymentsWaiting && kind != NoticeKind::Message;
}

QString Message(const char* prefix, const QJsonObject& content) {
  return prefix + QString::fromUtf8(JsonText(content));
}

}  // namespace

// The clock is read once, so everything in the call goes by the same moment.
Call::Call(Context& context, const Form& posted, std::vector<PasswordWork> ahead)
    : context(context),
      store(context.store),
      now(context.options.now()),
      form(AsObject(posted.fields), m_status),
      m_posted(posted),
      m_ahead(std::move(ahead)) {}

bool Call::Open(int family) {
  auto stored = store.LoadFamily(family);
  if (!form.Require(stored.has_value(), Status::NoSuchUser)) return false;
  m_familyKey = family;
  m_family = *stored;
  // The earlier state is set aside before the days are caught up, so what the catching up adds
  // counts as a change and is saved and announced by Close, even for a request that alters nothing
  // itself.
  m_before = std::move(*stored);
  m_change.emplace(m_family, now, [this] { return store.NewKey(); });
  CatchUpDays(*m_change);
  return true;
}

// Needs a successful Open, as m_change is empty until then. Changes made after the first call are
// not concluded again.
Presenter Call::Present() {
  if (!std::exchange(m_concluded, true)) Conclude(*m_change, m_before);
  return {m_family, now, context.origin};
}

News Call::Close() {
  News news;
  news.ended = m_ended;
  if (!m_change) return news;
  Present();
  // The update count decides whether anything is saved: a change that leaves it as it was is not
  // stored here. An ending of sign-ins is reported all the same, since it was put into the news
  // above.
  if (m_family.updateCount == m_before.updateCount) return news;
  store.SaveFamily(m_familyKey, m_family);
  for (const auto& [name, page] : m_change->newPages) {
    // A child may have been removed since the page was made, and its page is then left out.
    if (Find(m_family.children, page.child)) store.AddPage(m_familyKey, name, page);
  }
  // Comes after the saving, which would otherwise write to a family already deleted.
  if (m_deleted) store.DeleteUser(m_familyKey);

  news.family = m_familyKey;
  news.actor = Device();
  // Relies on notices being kept in order of rising key. If the last one was 41 before and there
  // are now 42 and 43, those two are announced.
  const int newest = m_before.notices.empty() ? 0 : m_before.notices.back().key;
  for (const Notice& notice : m_family.notices) {
    if (notice.key <= newest) continue;
    QJsonObject record = NoticeRecord(notice);
    // The actor's copy is made before the two update fields are added, so it goes without them.
    if (!IsEcho(notice.kind)) news.actorMessages.push_back(Message("notification,", record));
    record["update"] = 1;
    record["updatecount"] = m_family.updateCount;
    news.messages.push_back(Message("notification,", record));
  }
  // A change without new notices still has to reach the other devices, so they get the bare count.
  // The actor's list stays empty.
  if (news.messages.empty()) {
    news.messages.push_back(Message("channel_name,", {{"update", 1}, {"updatecount", m_family.updateCount}}));
  }
  return news;
}

void Call::DeleteFamily() {
  // Just a mark: the family stays readable for the rest of the call, and Close deletes it. Raising
  // the count is what gets Close past its test for changes.
  m_deleted = true;
  ++m_family.updateCount;
  // Its devices go with it; their sockets are closed once they have heard of the change.
  m_ended = News::Ending{m_familyKey, Device()};
}

void Call::EndOtherDevices(int family) {
  store.DropDevicesExcept(family, Device());
  m_ended = News::Ending{family, Device()};
}

// What is stored may have changed since the work was done, so it is looked up by what it was done with.
bool Call::Matches(const QString& password, const QByteArray& hash) {
  // Both the password and the hash have to agree. If the stored hash was replaced in the meantime,
  // nothing is found and the comparison is made afresh.
  const auto done = std::ranges::find_if(
      m_ahead, [&](const PasswordWork& work) { return !work.make && work.password == password && work.hash == hash; });
  return done != m_ahead.end() ? done->matches : context.passwords.Matches(password, hash);
}

QByteArray Call::NewHash(const QString& password) {
  const auto done =
      std::ranges::find_if(m_ahead, [&](const PasswordWork& work) { return work.make && work.password == password; });
  return done != m_ahead.end() ? done->hash : context.passwords.Make(password);
}

std::pair<QString, QByteArray> Call::NewCode(QString (*make)(const Fields&)) {
  // A code made ahead has to be used together with its hash; calling make again would give a
  // random code that the hash doesn't fit.
  const auto done = std::ranges::find_if(m_ahead, &PasswordWork::make);
  if (done != m_ahead.end()) return {done->password, done->hash};
  const QString code = make(m_posted.fields);
  return {code, context.passwords.Make(code)};
}

std::optional<QString> Call::Device() const {
  return form.Has("trigby") ? std::optional(form.OptionalText("trigby")) : std::nullopt;
}

Child* Call::NamedChild() {
  Child* child = Find(m_family.children, form.Number("allowancepk"));
  return form.Require(child != nullptr, Status::NoSuchChild) ? child : nullptr;
}

QString Call::TakePicture(const QString& part) {
  const auto file = m_posted.files.find(part);
  // No picture is a normal case and fails nothing, unlike one in an unknown format, though both
  // return an empty string.
  if (file == m_posted.files.end() || file->second.isEmpty()) return {};
  const QString format = PictureFormat(file->second);
  if (!form.Require(!format.isEmpty())) return {};
  const QString name = RandomName() + '.' + format;
  store.AddPicture(m_familyKey, name, file->second);
  return kPicturesPath + name;
}

// Writes the message to a file in the outbox. The key is padded to nine digits, so 57 gives
// 000000057.txt and sorting by name is sorting by number. The folder's permissions are set again
// for each mail, and a failure of any step is handed to the store.
void Call::Mail(const QString& to, const QString& subject, const QString& text) {
  const QDir outbox(context.options.dataDir + "/outbox");
  // Numbered by a key, so that the newest message sorts last.
  const QString name = QString("%1.txt").arg(store.NewKey(), 9, 10, QChar('0'));
  const QString message = "To: " + to + "\nSubject: " + subject + "\n\n" + text + '\n';
  const bool open = outbox.mkpath(".") &&
                    QFile::setPermissions(outbox.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (!open || !WritePrivateFile(outbox.filePath(name), message.toUtf8())) {
    store.Fail("Can't write to " + outbox.path());
  }
}

}  // namespace kelvo::devserver
