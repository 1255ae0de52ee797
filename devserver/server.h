#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kelvo::devserver {

// How to sign in to the sample family, and to the staff account that may act for it.
inline constexpr char kSampleLogin[] = "family@example.com";
inline constexpr char kSampleStaffLogin[] = "staff@example.com";
inline constexpr char kSamplePasscode[] = "1234";

// The text fields of a form post.
using Fields = std::map<QString, QString>;

// Everything that can be chosen at start.
struct Options {
  QString dataDir;
  quint16 port = 0;  // 0 picks a free one.
  std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
  // For data that is thrown away after a test: the cheapest password hash, and no waiting for the disk.
  bool disposable = false;

  // Adds the sample family unless it is there already.
  bool sample = false;
  QString samplePassword = "kelvo-sample";
  QString sampleZone = "America/New_York";
  // The app greets a family that has notices with a banner, which covers the top of the screen for a while.
  bool sampleNotices = true;
};

// What can be made to go wrong with a request.
enum class Fault {
  HttpError,   // Answers HTTP 500.
  NotJson,     // Answers HTTP 200 with a text that is no answer.
  Drop,        // Closes the connection and does nothing.
  DropAnswer,  // Does the work, then closes the connection without answering.
  Stall,       // Holds the request until ReleaseStalled.
  Truncated,   // Does the work and answers only the first half of the answer.
  WrongJson,   // Does the work and answers JSON of the wrong shape.
  BadGateway,  // Does the work, then answers HTTP 502, as a gateway in front that gave up waiting would.
};

// Chooses a fault for a request that arrives over the network, or none.
using Spoiler = std::function<std::optional<Fault>(const QString& path, const Fields& fields)>;

// The local web service: HTTPS and the change-notice socket on one loopback port. It works on the event loop of the
// thread that made it. Paths are written without the common prefix ("/login"); for a GET they are the whole path.
class Server {
 public:
  explicit Server(Options options);
  ~Server();

  // Opens the data and listens. Returns what went wrong, or an empty text.
  [[nodiscard]] QString Start();

  quint16 Port() const;
  // Whether Start() made the sample family, rather than finding it from an earlier start.
  bool MadeSample() const;
  // "localhost:PORT", which the app takes as its service host.
  QString Host() const;
  // The certificate that a client has to trust, as a PEM file.
  QString CertificatePath() const;

  // Answers a form post at once, without the network. Connected apps hear of the change as they always do.
  QByteArray Post(const QString& path, const Fields& fields);
  // Tells connected apps of a new day. Requests catch up by themselves, and this runs every minute anyway.
  void CatchUp();

  // Each call spoils one more request to the path, in the order of the calls. The app tries most requests three times.
  void FailNext(const QString& path, Fault fault, int times = 1);
  void RefuseNext(const QString& path, int status);
  // Asks `spoiler` about every request that has no fault planned by FailNext or RefuseNext. None by default.
  void SpoilWith(Spoiler spoiler);
  void ReleaseStalled();
  int StalledCount() const;
  // Cuts every change-notice socket.
  void DropSockets();
  // The number of sockets that have said who they are.
  int SocketCount() const;
  // The text messages sent to and received from the change-notice sockets so far.
  int NoticesSent() const;
  int NoticesReceived() const;
  // The passwords checked against hashes so far.
  int PasswordChecks() const;
  // While held, requests from the network that need a password hash checked or made wait, and the others go on.
  void HoldPasswordWork(bool held);
  // The requests to a path that have arrived over the network, oldest first. Kept only with Options::disposable.
  std::vector<Fields> Requests(const QString& path) const;

 private:
  class Private;
  std::unique_ptr<Private> m_private;
};

}  // namespace kelvo::devserver
