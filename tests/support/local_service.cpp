/*
 * Runs the development server inside the test process, with its data in a temporary folder, and
 * talks to it as a client would. The constructor turns the chosen content into server options and
 * starts the server; AppOptions then gives an app the host and certificate. Requests go through
 * Ask, which adds the sign-in. Do also checks the status and unwraps the data, and the child
 * lookups build on Do.
 */
#include "support/local_service.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "support/environment.h"
#include "support/test_device.h"

namespace kelvo {
namespace {

devserver::Options OptionsFor(LocalService::Content content, const QString& folder) {
  devserver::Options options;
  options.dataDir = folder;
  options.disposable = true;
  // SampleWithNotices sets this flag and the next one; Sample sets only this one.
  options.sample = content != LocalService::Content::Empty;
  options.sampleNotices = content == LocalService::Content::SampleWithNotices;
  options.samplePassword = LocalService::kPassword;
  // Until there is a device, it is the time at which one starts.
  options.now = [] { return Clock::HasInstance() ? Clock::Instance().UtcNow() : SteppedClock().UtcNow(); };
  return options;
}

}  // namespace

// The temporary folder is the first base, so path() is valid here and the folder outlives the
// server.
LocalService::LocalService(Content content) : Server(OptionsFor(content, path())) { EXPECT_EQ(Start(), ""); }

Options LocalService::AppOptions(Options options) const {
  options.host = options.webHost = Host();
  options.caFile = CertificatePath();
  return options;
}

QJsonObject LocalService::Ask(const QString& path, devserver::Fields fields, const QString& login) {
  fields.emplace("username", login);
  fields.emplace("password", kPassword);
  return QJsonDocument::fromJson(Post(path, fields)).object();
}

QJsonValue LocalService::Do(const QString& path, const devserver::Fields& fields, const QString& login) {
  const QJsonObject answer = Ask(path, fields, login);
  // A missing status counts as -1, so an answer without one fails too.
  EXPECT_EQ(answer["status"].toInt(-1), 0) << path.toStdString();
  return answer["data"];
}

QJsonObject LocalService::Child(const QString& name, const QString& login) {
  for (const QJsonValue child : Do("/getallowances", {}, login).toArray()) {
    if (child["name"] == name) return child.toObject();
  }
  ADD_FAILURE() << "No child is called " << name.toStdString();
  return {};
}

// For an unknown name the test fails and the key is 0.
int LocalService::ChildKey(const QString& name, const QString& login) {
  return Child(name, login)["allowancepk"].toInt();
}

void LocalService::NextDay(int days) {
  // Throws std::bad_cast if the current clock isn't a SteppedClock.
  auto& clock = dynamic_cast<SteppedClock&>(Clock::Instance());
  clock.SetUtcNow(clock.UtcNow().addDays(days));
  CatchUp();
}

QString LocalService::LastMail() const {
  // Sorted by name, so the last is the newest as long as later messages get later names.
  const QFileInfoList mails = QDir(filePath("outbox")).entryInfoList(QDir::Files, QDir::Name);
  return mails.isEmpty() ? QString() : QString::fromUtf8(ReadFile(mails.last().filePath()));
}

}  // namespace kelvo
